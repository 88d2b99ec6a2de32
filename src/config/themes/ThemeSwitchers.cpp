/*
 * Applies the current theme to colours, fonts, sprites and scene objects. When enabled, a switcher
 * reads the id from the shared theme asset, looks for an entry with that id in its own lists and
 * uses a default when there is none. The id must therefore be in place before a switcher is
 * enabled; a later one takes effect the next time it is enabled.
 */
#include <algorithm>

#include "config/themes/Theme.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZeltDev::ConfigsAdapterExtenxions::ThemeCustomization::ThemeSwitcher {

/// Applies the theme when it is enabled; it does not follow later changes.
class AbstractThemeSwitcher : public Component {
 public:
  void Describe(Fields& field) override { field("theme", theme); }

 protected:
  virtual void TryChange() = 0;

  /// The member `value` of the first changer for this theme, or else `fallback`.
  template <class Changer, class T>
  const T& Choose(const std::vector<Changer>& changers, T Changer::*value,
                  const T& fallback) const {
    // Ids are compared exactly, letter case included, and the first of two equal ids wins.
    const auto found = std::ranges::find(changers, theme->ThemeID, &Changer::id);
    // The result refers into changers or to fallback, so both must outlive its use; the callers
    // pass their own fields.
    return found == changers.end() ? fallback : (*found).*value;
  }

  Asset<ThemeScriptableObject> theme;

 private:
  void OnEnable() override {
    // The blank id is logged but does not stop the switch: TryChange still runs and normally ends
    // at the default.
    if (IsBlank(theme->ThemeID)) Log::Error("Пустое значение темы у объекта " + Object().name);
    TryChange();
  }
};

class ThemeColorSwitcher final : public AbstractThemeSwitcher {
 public:
  struct ColorToChange {
    void Describe(Fields& field) {
      field("id", id);
      field("color", color);
    }
    std::string id;
    Color color;
  };

  // One list of colours serves all of these graphics.
  struct GraphicsToChangeColor {
    void Describe(Fields& field) {
      field("graphics", graphics);
      field("colorToChange", colorToChange);
    }
    std::vector<Ref<ui::Graphic>> graphics;
    std::vector<ColorToChange> colorToChange;
  };

  void Describe(Fields& field) override {
    AbstractThemeSwitcher::Describe(field);
    field("graphicsToChangeColors", graphicsToChangeColors);
    field("defaultColor", defaultColor);
    field("alphaFromColor", alphaFromColor);
  }

 private:
  void TryChange() override {
    const Color color =
        Choose(graphicsToChangeColors.colorToChange, &ColorToChange::color, defaultColor);
    for (const Ref<ui::Graphic>& graphic : graphicsToChangeColors.graphics) {
      // Unless alphaFromColor is set, each graphic keeps its own transparency: one at alpha 0.5
      // given an opaque red becomes red at 0.5.
      graphic->SetColor(alphaFromColor ? color : color.WithAlpha(graphic->Alpha()));
    }
  }

  GraphicsToChangeColor graphicsToChangeColors;
  Color defaultColor;
  bool alphaFromColor = false;
};
REGISTER_TYPE(ThemeColorSwitcher);

class ThemeFontSwitcher final : public AbstractThemeSwitcher {
 public:
  struct Changer {
    void Describe(Fields& field) {
      field("id", id);
      field("font", font);
    }
    std::string id;
    Asset<ui::Font> font;
  };

  struct TextToChange {
    void Describe(Fields& field) {
      field("text", text);
      field("defFont", defFont);
      field("changers", changers);
    }
    Ref<ui::Text> text;
    Asset<ui::Font> defFont;
    std::vector<Changer> changers;
  };

  void Describe(Fields& field) override {
    AbstractThemeSwitcher::Describe(field);
    field("textToChange", textToChange);
  }

 private:
  void TryChange() override {
    for (const TextToChange& entry : textToChange) {
      // Each text has its own default and changers, so one theme can give two texts different
      // fonts.
      entry.text->SetFont(Choose(entry.changers, &Changer::font, entry.defFont));
    }
  }

  std::vector<TextToChange> textToChange;
};
REGISTER_TYPE(ThemeFontSwitcher);

class ThemeImageSwitcher final : public AbstractThemeSwitcher {
 public:
  struct SpriteChanger {
    void Describe(Fields& field) {
      field("id", id);
      field("sprite", sprite);
    }
    std::string id;
    Asset<ui::Sprite> sprite;
  };

  struct ImageToChange {
    void Describe(Fields& field) {
      field("images", images);
      field("defSprite", defSprite);
      field("changers", changers);
    }
    std::vector<Ref<ui::Image>> images;
    Asset<ui::Sprite> defSprite;
    std::vector<SpriteChanger> changers;
  };

  void Describe(Fields& field) override {
    AbstractThemeSwitcher::Describe(field);
    field("images", images);
  }

 private:
  void TryChange() override {
    for (const ImageToChange& entry : images) {
      // Chosen once per entry and shared by its images; the reference points into the entry, which
      // outlives the inner loop.
      const Asset<ui::Sprite>& sprite =
          Choose(entry.changers, &SpriteChanger::sprite, entry.defSprite);
      for (const Ref<ui::Image>& image : entry.images) image->SetSprite(sprite);
    }
  }

  std::vector<ImageToChange> images;
};
REGISTER_TYPE(ThemeImageSwitcher);

/// Shows the objects of this theme in place of a default one.
class ThemeGameObjectSwitcher final : public AbstractThemeSwitcher {
 public:
  struct ObjectToChange {
    void Describe(Fields& field) {
      field("id", id);
      field("object", object);
    }
    std::string id;
    Ref<SceneObject> object;
  };

  struct GOToChange {
    void Describe(Fields& field) {
      field("defGO", defGO);
      field("objectToChanges", objectToChanges);
    }
    Ref<SceneObject> defGO;
    std::vector<ObjectToChange> objectToChanges;
  };

  void Describe(Fields& field) override {
    AbstractThemeSwitcher::Describe(field);
    field("goToChanges", goToChanges);
  }

 private:
  void TryChange() override {
    for (const GOToChange& entry : goToChanges) {
      // Brings the default back, which matters when an earlier theme had hidden it.
      if (!ChangeGO(entry)) entry.defGO->SetActive(true);
    }
  }

  /// Answers whether the theme has an object of its own.
  bool ChangeGO(const GOToChange& entry) const {
    bool status = false;
    // Runs to the end without stopping at a match, because the objects of other themes must be
    // switched off too. With ids "a" and "b" and the theme "b", the object of "a" goes off, that
    // of "b" on and the default off; with the theme "c" both go off and the answer is false.
    for (const ObjectToChange& themed : entry.objectToChanges) {
      const bool matches = themed.id == theme->ThemeID;
      // List an object once per entry, since a later line with another id would switch it off
      // again.
      themed.object->SetActive(matches);
      if (matches) entry.defGO->SetActive(false);
      // One match is enough; when two lines share the id, the objects of both are shown.
      status |= matches;
    }
    return status;
  }

  std::vector<GOToChange> goToChanges;
};
REGISTER_TYPE(ThemeGameObjectSwitcher);

}  // namespace ZeltDev::ConfigsAdapterExtenxions::ThemeCustomization::ThemeSwitcher
