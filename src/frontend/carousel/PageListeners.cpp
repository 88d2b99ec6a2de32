/*
 * Lets scene objects react to a carousel's page changes: the base subscribes at start and forwards
 * the index to ChangeElement, which the components here apply to their own lists. The index
 * addresses those lists directly, so their order has to match the carousel's pages.
 */
#include "frontend/carousel/PageListeners.h"

#include "engine/ui/Image.h"
#include "frontend/widgets/ShowOnly.h"

// A derived class that overrides OnStart has to call this one, or it gets no page changes.
void PageListener::OnStart() {
  Listen(carousel->OnChangeElement, [this](int page) { ChangeElement(page); });
}

/// Shows the one object of a list that belongs to the page.
class CaruselActiveObject : public PageListener {
 public:
  explicit CaruselActiveObject(const char* listName = "objects") : listName(listName) {}

  void Describe(Fields& field) override {
    PageListener::Describe(field);
    field(listName, objects);
  }

 private:
  void ChangeElement(int page) override { ShowOnly(objects, page); }

  // Only the pointer is kept, so the name has to outlive the component, as string literals do.
  const char* listName;
  std::vector<Ref<SceneObject>> objects;
};
REGISTER_TYPE(CaruselActiveObject);

/// Dresses the preview in the page's clothes.
class ClothesView final : public CaruselActiveObject {
 public:
  ClothesView() : CaruselActiveObject("itemObject") {}
};
REGISTER_TYPE(ClothesView);

/// Puts the preview on the page's board.
class BoardChangerView final : public CaruselActiveObject {
 public:
  BoardChangerView() : CaruselActiveObject("objBoard") {}
};
REGISTER_TYPE(BoardChangerView);

/// Gives images the sprites of the page's character.
class DressingSpritesView final : public PageListener {
 public:
  struct Persons {
    struct Skin {
      void Describe(Fields& field) {
        field("Img", Img);
        field("Spr", Spr);
      }

      Ref<ui::Image> Img;
      Asset<ui::Sprite> Spr;
    };

    void Describe(Fields& field) { field("skins", skins); }

    std::vector<Skin> skins;
  };

  void Describe(Fields& field) override {
    PageListener::Describe(field);
    field("person", person);
  }

 private:
  void ChangeElement(int page) override {
    // at() throws for a page without an entry, so there has to be one Persons per page.
    for (const Persons::Skin& skin : person.at(page).skins) skin.Img->SetSprite(skin.Spr);
  }

  std::vector<Persons> person;
};
REGISTER_TYPE(DressingSpritesView);

/// Highlights the page's image by dimming and shrinking the others.
class CaruselScaler final : public PageListener {
 public:
  void Describe(Fields& field) override {
    PageListener::Describe(field);
    field("elements", elements);
    field("disactiveColor", disactiveColor);
    field("disableScale", disableScale);
  }

 private:
  void ChangeElement(int page) override {
    // Dims every image first and then restores the page's own, so the previous page needs no
    // tracking. In the opposite order the current image would end up dimmed as well.
    for (const Ref<ui::Image>& image : elements) Show(*image, disactiveColor, disableScale);
    Show(*elements.at(page), kWhite, 1);
  }

  static void Show(ui::Image& image, Color color, float scale) {
    image.SetColor(color);
    image.GetTransform().SetLocalScale({scale, scale, 1});
  }

  std::vector<Ref<ui::Image>> elements;
  Color disactiveColor;
  float disableScale = 1;
};
REGISTER_TYPE(CaruselScaler);
