/*
 * Pins down how engine values turn into text and back: JSON trees, numbers and letter case by
 * culture, composite format strings, Base64, dates and web links. The tests feed in literal text
 * and compare exact results, in several cases writing again what was just read. The culture, the
 * environment variables, the clock and the browser handler outlast the statement that sets them,
 * so a test sets what it depends on before it reads anything.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/platform/Base64.h"
#include "engine/platform/CompositeFormat.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Json.h"

using namespace std::chrono_literals;

TEST(Json, WritesCompactlyInTheOrderItRead) {
  // The repeated key keeps its first place but takes its last value, so "z" still leads and 5.0
  // gives way to 7. Letters outside ASCII are written as they are, while control characters and
  // quotes stay escaped.
  const Json tree = Json::Parse(R"({"z": 5.0, "a": [1.5, true, null, "я\n\""], "m": {}, "z": 7})");
  EXPECT_EQ(tree.Text(), R"({"z":7,"a":[1.5,true,null,"я\n\""],"m":{}})");
  EXPECT_EQ(Json::Parse("5.0").Text(), "5");
}

TEST(Json, TellsTheKindsOfAbsenceApart) {
  const Json tree = Json::Parse(R"({"text": "x", "list": [1], "nothing": null})");
  // A key that is not there yields a node that can be indexed further, and a list indexed by text
  // yields None instead. Going deeper below a string throws, whereas Walk answers the same path
  // with an absent node.
  EXPECT_EQ(tree["gone"]["deeper"].GetKind(), Json::Kind::Missing);
  EXPECT_EQ(tree["list"]["0"].GetKind(), Json::Kind::None);
  EXPECT_TRUE(tree["nothing"].IsAbsent());
  EXPECT_THROW(tree["text"]["a"]["b"], std::exception);
  EXPECT_TRUE(tree.Walk({"text", "a", "b"}).IsAbsent());
  EXPECT_EQ(tree["gone"].Text(), "null");
  // A number never equals a string, even if both would print alike.
  EXPECT_FALSE(Json::Parse("5") == "5");
}

TEST(Json, ReadsAnyNodeAsABoolean) {
  // The number 0 and the string "no" count as true, so this is no test for numeric flags. Lists
  // and objects count as false even when they hold something.
  for (const char* text : {"true", "0", R"(" TRUE ")", R"("no")"}) {
    EXPECT_TRUE(Json::Parse(text).AsBool()) << text;
  }
  for (const char* text : {"false", "null", R"("False")", R"("")", "[1]", R"({"a": 1})"}) {
    EXPECT_FALSE(Json::Parse(text).AsBool()) << text;
  }
}

TEST(Json, RefusesWhatIsBrokenOrTooLong) {
  // The brackets never close, and their depth must end in an exception, not in an exhausted stack.
  // The last text is over the limit by its two quotes.
  for (const std::string& text :
       {std::string(), std::string("<html>"), std::string("{} x"), std::string(R"("open\)"),
        std::string(100'000, '['), '"' + std::string(Json::kMaxBytes, 'x') + '"'}) {
    EXPECT_THROW(Json::Parse(text), std::runtime_error) << text.substr(0, 10);
  }
}

TEST(Json, AnExtremeValueLeavesItsNeighboursReadable) {
  const std::string deep = std::string(10'000, '[') + R"({"k": 1})" + std::string(10'000, ']');
  // One value nested too deeply or out of range must not spoil the document. The innermost value
  // becomes null, -1e999 is clamped to -1e+308 and 1e-999 falls to 0, while the same digits inside
  // a string stay untouched.
  const Json tree =
      Json::Parse(R"({"deep": )" + deep + R"(, "rest": [-1e999, "\"1e999", 1e-999]})");
  EXPECT_TRUE(Contains(tree["deep"].Text(), "[[null]]"));
  EXPECT_EQ(tree["rest"].Text(), R"([-1e+308,"\"1e999",0])");
}

TEST(Culture, WritesFloatsWithSevenDigitsAndReadsEitherSeparator) {
  Culture::Select("de_DE.UTF-8");
  // 1234567 just fits in seven digits, but 1e7 needs eight and switches to an exponent. On the
  // small side 1e-5 is still written out and 1.5e-6 is not.
  const std::pair<float, const char*> cases[] = {
      {12.5f, "12,5"},      {100, "100"},    {-0.1f, "-0,1"},    {1.0f / 3, "0,3333333"},
      {1234567, "1234567"}, {1e7f, "1E+07"}, {1e-5f, "0,00001"}, {1.5e-6f, "1,5E-06"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Culture::FloatText(value), text);
    EXPECT_NEAR(Culture::ParseFloat(text).value(), value, std::abs(value) * 1e-6);
  }
  EXPECT_EQ(Culture::ParseFloat("12.5"), 12.5f);
  for (const char* text : {"", "x", "1,2,3", "nan", "1e99"})
    EXPECT_FALSE(Culture::ParseFloat(text));
  Culture::Select("ar_EG");
  EXPECT_EQ(Culture::FloatText(-2.5f), "-2.5");
}

TEST(Culture, ComesFromTheEnvironment) {
  setenv("LANG", "de_DE.UTF-8", 1);
  // LC_ALL outranks LANG, so Turkish rules win over German ones and a small i gains a dotted
  // capital.
  setenv("LC_ALL", "tr_TR.UTF-8", 1);
  EXPECT_EQ(Culture::ToUpper("iя"), "İЯ");
  EXPECT_EQ(Culture::FirstToUpper("ёж"), "Ёж");
  EXPECT_EQ(Device::Current().country, "TR");
  EXPECT_EQ(Device::Current().language, SystemLanguage::Turkish);

  // The region decides between the two kinds of Chinese, and an encoding after a dot or a modifier
  // after an at sign is ignored.
  for (const auto& [locale, language] : {std::pair{"C.UTF-8", "English"},
                                         {"zh_TW", "ChineseTraditional"},
                                         {"zh_CN.GB18030", "ChineseSimplified"},
                                         {"cs_CZ@euro", "Czech"},
                                         {"fi_FI", "Unknown"}}) {
    Culture::Select(locale);
    EXPECT_EQ(EnumName(LanguageOfCulture()), language);
  }
  EXPECT_EQ(Culture::RepairUtf8("a\xFF"), "a\uFFFD");
}

TEST(CompositeFormat, FillsPadsAndFormats) {
  Culture::Select("de_DE");
  const std::vector<FormatArgument> arguments = {"ёж", 7, 1234.5f, -3};
  // Widths count characters and not bytes: "ёж" takes four bytes in UTF-8, yet a width of 4 still
  // adds two spaces. A negative width aligns left, a string ignores its format, and 1234.5 rounds
  // up to 1235.
  const std::pair<const char*, const char*> cases[] = {
      {"{1}{0}", "7ёж"},  {"{{{0}}}", "{ёж}"}, {"{0,4}|{0,-3}|", "  ёж|ёж |"},
      {"{0:x}", "ёж"},    {"{1:D2}", "07"},    {"{3,4:00}", " -03"},
      {"{2}", "1234,5"},  {"{2:F0}", "1235"},  {"{2:N2}", "1.234,50"},
      {"{1:0.0#}", "7,0"}};
  for (const auto& [format, text] : cases) EXPECT_EQ(CompositeFormat(format, arguments), text);
  for (const char* format :
       {"{4}", "{-1}", "{", "}", "{0", "{}", "{a}", "{0,99999999}", "{2:D2}"}) {
    EXPECT_THROW(CompositeFormat(format, arguments), std::invalid_argument) << format;
  }
}

TEST(Base64, MatchesTheStandardAndRefusesTheRest) {
  // The last pair is there for its bits: FB FF splits into 62, 63 and 60, which reach the plus and
  // the slash at the end of the alphabet.
  for (const auto& [bytes, text] : {std::pair{"", ""},
                                    {"f", "Zg=="},
                                    {"fo", "Zm8="},
                                    {"foobar", "Zm9vYmFy"},
                                    {"\xFB\xFF", "+/8="}}) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
  for (const char* text : {"Zg=", "Z===", "====", "Z=g=", "Zm9!"}) {
    EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
  }
}

TEST(DateTime, CountsTicksFromYearOneAndFollowsTheZone) {
  setenv("TZ", "Asia/Tokyo", 1);
  Clock::SetNow(std::chrono::system_clock::time_point());
  // Ticks are 100 nanoseconds long, so the 719162 days from year one to 1970 make this number.
  EXPECT_EQ(DateTime::UtcNow().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::LocalNow() - DateTime::UtcNow(), 9h);

  const CalendarFields leapDay{2024, 2, 29, 13, 5, 7, 250};
  EXPECT_EQ(DateTime(leapDay).Fields(), leapDay);
  EXPECT_THROW(DateTime({2023, 2, 29}), std::out_of_range);
  EXPECT_THROW(DateTime::FromTicks(INT64_MAX), std::out_of_range);

  // Each text names 14:34 UTC. The one without a zone is local time, so Tokyo's nine hours come
  // off 23:34, and 04:04-1030 gains ten and a half.
  for (const char* text :
       {"2024-03-05T09:34-05:00", "2024-03-05T14:34:00.000Z", "2024-03-05T23:34",
        "2024-03-05 20:04:00+05:30", "2024-03-05T04:04-1030", "2024-03-05T19:34+5"}) {
    EXPECT_EQ(DateTime::ParseIsoToUtc(text), DateTime({2024, 3, 5, 14, 34})) << text;
  }
  for (const char* text :
       {"", "soon", "2024-02-30T10:00", "2024-03-05T25:00", "0000-01-01", "2024-03-05T09:34-F3"}) {
    EXPECT_FALSE(DateTime::ParseIsoToUtc(text)) << text;
  }
  for (const char* text : {"12/20/2026 1:30:06 PM", "1/1/0001 12:00:00 AM"}) {
    EXPECT_EQ(DateTime::ParseUs(text).value().UsText(), text);
  }
}

TEST(Device, OpensWebLinksOnly) {
  std::vector<std::string> opened;
  Device::Current().browser = [&](const std::string& url) { opened.push_back(url); };
  for (const char* url :
       {"file:///etc/passwd", "--help", "http", "https://", "http://a\nb", "javascript:x"}) {
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
  }
  // The scheme is matched in any case but passed on as written; the leading space is dropped and
  // the inner one escaped.
  EXPECT_TRUE(Device::OpenUrl(" HTTPS://example.org/a b"));
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/a%20b"));
}
