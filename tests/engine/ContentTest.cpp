/*
 * Writes JSON and other files into a temporary content folder and reads them back through
 * ContentLoader and ContentNode. A node knows its file and its path within it, and each step into
 * a field or array element extends that path. Errors are ContentErrors whose text is compared in
 * full in most tests, in the form file, path, problem. Changing the wording of a message therefore
 * means changing these tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Content.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class ContentTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep tests that run in parallel apart.
    _dir = fs::path(testing::TempDir()) /
           ("content-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(_dir);
    // The content root sits one level below the test's folder, leaving room for a file outside the
    // root that is still removed by TearDown.
    _root = _dir / "content";
    fs::create_directories(_root);
  }
  void TearDown() override { fs::remove_all(_dir); }

  // Creates the folders it needs and replaces a file that already exists, which the caching test
  // relies on.
  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((_root / relative).parent_path());
    std::ofstream(_root / relative) << text;
  }

  // The message of the ContentError that `action` throws.
  static std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const ContentError& error) {
      return error.what();
    }
    // Records a failure when nothing is thrown, so a test that only inspects the text cannot pass
    // by accident. Exceptions of other types are not caught.
    ADD_FAILURE() << "no ContentError thrown";
    return "";
  }

  // The path as error messages spell it: the root included, with forward slashes.
  std::string File(const std::string& relative) const {
    return (_root / relative).generic_string();
  }

  fs::path _dir;
  fs::path _root;
};

TEST_F(ContentTest, ReadsEveryKindOfField) {
  Write("cars/street.json", R"({
    "name": "Street", "mass": 1200, "wheelRadius": 0.35, "isDrift": true,
    "offset": [1, 2.5, -3], "tint": [0.5, 0.25, 1], "sky": "#ff8000", "fog": "#00000080",
    "torqueCurve": [100, 150.5, 120],
    "stats": {"power": 3}, "allGears": [{"maxSpeed": 50}, {"maxSpeed": 90}]
  })");
  ContentLoader loader(_root);
  const ContentNode car = loader.Load("cars/street.json");
  EXPECT_EQ(car.String("name"), "Street");
  EXPECT_EQ(car.Int("mass"), 1200);
  // A whole number in the JSON can be read as an integer or as a float; the reverse does not hold
  // for 2.5, as a later test shows.
  EXPECT_FLOAT_EQ(car.Float("mass"), 1200.f);
  EXPECT_FLOAT_EQ(car.Float("wheelRadius"), 0.35f);
  EXPECT_TRUE(car.Bool("isDrift"));
  EXPECT_EQ(car.Vec3("offset"), glm::vec3(1.f, 2.5f, -3.f));
  // Three components, or six hex digits, give an opaque colour with alpha 1. With eight digits the
  // last pair is alpha: 80 in hex is 128, so fog gets 128 / 255, about 0.5.
  EXPECT_EQ(car.Color("tint"), glm::vec4(0.5f, 0.25f, 1.f, 1.f));
  EXPECT_EQ(car.Color("sky"), glm::vec4(1.f, 128.f / 255.f, 0.f, 1.f));
  EXPECT_FLOAT_EQ(car.Color("fog").a, 128.f / 255.f);
  EXPECT_EQ(car.Floats("torqueCurve"), (std::vector<float>{100.f, 150.5f, 120.f}));
  EXPECT_EQ(car.Object("stats").Int("power"), 3);
  const auto gears = car.Array("allGears");
  ASSERT_EQ(gears.size(), 2u);
  EXPECT_EQ(gears[1].Int("maxSpeed"), 90);
  EXPECT_EQ(gears[1].Path(), "allGears[1]");
  EXPECT_EQ(car.Field("torqueCurve").Size(), 3u);
  EXPECT_FLOAT_EQ(car.Field("torqueCurve").At(1).AsFloat(), 150.5f);
  EXPECT_TRUE(car.Has("stats"));
  EXPECT_FALSE(car.Has("engine"));
  EXPECT_EQ(car.Object("stats").Keys(), (std::vector<std::string>{"power"}));
  EXPECT_EQ(car.File(), File("cars/street.json"));
  // The root node has an empty path; names and indexes are added from there.
  EXPECT_EQ(car.Path(), "");
}

TEST_F(ContentTest, DefaultsApplyOnlyToAbsentFields) {
  Write("a.json", R"({"speed": "fast", "count": 2})");
  ContentLoader loader(_root);
  const ContentNode node = loader.Load("a.json");
  EXPECT_EQ(node.Int("missing", 7), 7);
  EXPECT_FLOAT_EQ(node.Float("missing", 1.5f), 1.5f);
  EXPECT_EQ(node.String("missing", "none"), "none");
  EXPECT_FALSE(node.Bool("missing", false));
  EXPECT_EQ(node.Int("count", 7), 2);
  // The field is present with the wrong type, so the default must not hide the mistake.
  EXPECT_EQ(ErrorOf([&] { node.Float("speed", 1.f); }),
            File("a.json") + ": speed: expected a number, got \"fast\"");
}

TEST_F(ContentTest, AWrongTypeNamesFileFieldAndValue) {
  Write("cars/street.json", R"({"allGears": [{}, {}, {"maxTransferSpeed": "fast"}]})");
  ContentLoader loader(_root);
  const ContentNode car = loader.Load("cars/street.json");
  // The path grows with each step: allGears, then [2], then .maxTransferSpeed.
  EXPECT_EQ(ErrorOf([&] { car.Array("allGears")[2].Int("maxTransferSpeed"); }),
            File("cars/street.json") +
                ": allGears[2].maxTransferSpeed: expected an integer, got \"fast\"");
}

TEST_F(ContentTest, EachTypeMismatchIsReported) {
  Write("t.json", R"({"f": 2.5, "s": 3, "b": 1, "o": [], "a": {}, "v": [1, 2], "n": null,
                      "c": [0.5, 2, 0], "h": "#12345", "i": 3000000000})");
  ContentLoader loader(_root);
  const ContentNode node = loader.Load("t.json");
  const std::string file = File("t.json");
  // Values are not converted: 2.5 is not cut to 2, 3 does not become text and 1 does not stand for
  // true.
  EXPECT_EQ(ErrorOf([&] { node.Int("f"); }), file + ": f: expected an integer, got 2.5");
  EXPECT_EQ(ErrorOf([&] { node.String("s"); }), file + ": s: expected a string, got 3");
  EXPECT_EQ(ErrorOf([&] { node.Bool("b"); }), file + ": b: expected true or false, got 1");
  EXPECT_EQ(ErrorOf([&] { node.Object("o"); }), file + ": o: expected an object, got an array");
  EXPECT_EQ(ErrorOf([&] { node.Array("a"); }), file + ": a: expected an array, got an object");
  EXPECT_EQ(ErrorOf([&] { node.Vec3("v"); }), file + ": v: expected [x, y, z], got an array");
  EXPECT_EQ(ErrorOf([&] { node.Float("n"); }), file + ": n: expected a number, got null");
  // The array has the right length, so the message points at the element that is out of range and
  // not at the whole colour.
  EXPECT_EQ(ErrorOf([&] { node.Color("c"); }), file + ": c[1]: must be between 0 and 1, got 2");
  // Five digits match neither the six-digit nor the eight-digit form.
  EXPECT_EQ(ErrorOf([&] { node.Color("h"); }),
            file + ": h: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"#12345\"");
  // 3000000000 is above 2147483647, the largest 32-bit int, and is refused instead of wrapping to
  // a negative number.
  EXPECT_EQ(ErrorOf([&] { node.Int("i"); }), file + ": i: integer 3000000000 is too large");
  // The fault lies with f, which is not an object, so the path stops there and does not mention x.
  EXPECT_EQ(ErrorOf([&] { node.Field("f").Int("x"); }), file + ": f: expected an object, got 2.5");
}

TEST_F(ContentTest, AMissingRequiredFieldIsReported) {
  Write("leagues.json", R"({"leagues": [{"enemyCarModels": []}, {"enemyCarModels": [{}]}]})");
  ContentLoader loader(_root);
  const ContentNode root = loader.Load("leagues.json");
  const ContentNode enemy = root.Array("leagues")[1].Array("enemyCarModels")[0];
  EXPECT_EQ(enemy.Path(), "leagues[1].enemyCarModels[0]");
  EXPECT_EQ(ErrorOf([&] { enemy.String("carTemplate"); }),
            File("leagues.json") + ": leagues[1].enemyCarModels[0].carTemplate: missing");
  // An index past the end counts as missing, and the message adds the array's size. Here
  // leagues[0] has an empty list, so even element 0 is absent.
  EXPECT_EQ(
      ErrorOf([&] { root.Array("leagues")[0].Field("enemyCarModels").At(0); }),
      File("leagues.json") + ": leagues[0].enemyCarModels[0]: missing (the array has 0 elements)");
}

TEST_F(ContentTest, OutOfRangeValuesAreReported) {
  Write("r.json", R"({"gears": 9, "grip": 1.5, "ok": 0.5})");
  ContentLoader loader(_root);
  const ContentNode node = loader.Load("r.json");
  EXPECT_FLOAT_EQ(node.FloatIn("ok", 0.f, 1.f), 0.5f);
  // Both bounds are inclusive: 9 passes with an upper bound of 9 and fails below with 8.
  EXPECT_EQ(node.IntIn("gears", 1, 9), 9);
  EXPECT_EQ(ErrorOf([&] { node.IntIn("gears", 1, 8); }),
            File("r.json") + ": gears: must be between 1 and 8, got 9");
  EXPECT_EQ(ErrorOf([&] { node.FloatIn("grip", 0.f, 1.f); }),
            File("r.json") + ": grip: must be between 0.0 and 1.0, got 1.5");
}

TEST_F(ContentTest, ANodeReportsAnErrorAboutItself) {
  Write("l.json", R"({"leagues": [{"name": "A"}, {"name": "A"}]})");
  ContentLoader loader(_root);
  const ContentNode second = loader.Load("l.json").Array("leagues")[1];
  // Fail lets calling code report a rule of its own, such as unique names, with the node's file
  // and path put in front.
  EXPECT_EQ(ErrorOf([&] { second.Fail("repeats the name of leagues[0]"); }),
            File("l.json") + ": leagues[1]: repeats the name of leagues[0]");
}

TEST_F(ContentTest, AMissingFileIsReported) {
  ContentLoader loader(_root);
  EXPECT_EQ(ErrorOf([&] { loader.Load("cars/none.json"); }),
            File("cars/none.json") + ": file not found");
  // Asking whether a file exists is not an error, unlike loading it.
  EXPECT_FALSE(loader.Exists("cars/none.json"));
}

TEST_F(ContentTest, InvalidJsonIsReportedWithLineAndColumn) {
  Write("bad.json", "{\n  \"a\": 1,\n  \"b\": ,\n}\n");
  ContentLoader loader(_root);
  const std::string message = ErrorOf([&] { loader.Load("bad.json"); });
  // On the third line the stray comma follows two spaces, the quoted b, a colon and a space, which
  // puts it in column 8. Only the start is compared, because the rest is the parser's own wording.
  EXPECT_TRUE(
      message.starts_with(File("bad.json") + ": invalid JSON: parse error at line 3, column 8"))
      << message;
  // Found by fuzzing: a number no double holds is the file's fault too, not an escaped exception.
  Write("huge.json", R"({"speed": 1e400})");
  // The largest double is about 1.8e308, so 1e400 overflows while parsing, before a field is asked
  // for.
  EXPECT_EQ(ErrorOf([&] { loader.Load("huge.json"); }),
            File("huge.json") + ": invalid JSON: number overflow parsing '1e400'");
}

TEST_F(ContentTest, LoadCachesTheParsedFile) {
  Write("a.json", R"({"v": 1})");
  ContentLoader loader(_root);
  EXPECT_EQ(loader.Load("a.json").Int("v"), 1);
  Write("a.json", R"({"v": 2})");
  // The file now holds 2, but the loader still gives 1. Both spellings of the path lead to the
  // same cached entry.
  EXPECT_EQ(loader.Load("./a.json").Int("v"), 1);
}

TEST_F(ContentTest, ListGivesSortedPathsUnderAFolder) {
  Write("cars/b.json", "{}");
  Write("cars/a.json", "{}");
  Write("cars/sport/c.json", "{}");
  Write("cars/notes.txt", "");
  ContentLoader loader(_root);
  // Subfolders are searched too, and the paths are relative to the content root, so they can be
  // passed straight to Load as done below.
  EXPECT_EQ(loader.List("cars", ".json"),
            (std::vector<std::string>{"cars/a.json", "cars/b.json", "cars/sport/c.json"}));
  // The extension works with or without its leading dot.
  EXPECT_EQ(loader.List("cars", "txt"), (std::vector<std::string>{"cars/notes.txt"}));
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(loader.List("tracks", ".json").empty());
  EXPECT_EQ(loader.Load(loader.List("cars", ".json")[2]).Keys().size(), 0u);
}

TEST_F(ContentTest, ResolveGivesTheAssetPathOnDisk) {
  Write("fonts/main.ttf", "font");
  // Appending an empty part leaves a trailing slash on the root, which must not change the
  // resolved paths.
  ContentLoader loader(_root / "");
  EXPECT_EQ(loader.Resolve("fonts/main.ttf"), _root / "fonts/main.ttf");
  EXPECT_TRUE(loader.Exists("fonts/main.ttf"));
  EXPECT_EQ(ErrorOf([&] { loader.Resolve("fonts/none.ttf"); }),
            File("fonts/none.ttf") + ": file not found");
}

TEST_F(ContentTest, PathsThatEscapeTheRootAreRefused) {
  Write("a.json", "{}");
  // The file really exists just above the root, so a refusal cannot be mistaken for a file that
  // was not found.
  std::ofstream(_dir / "secret.json") << "{}";
  ContentLoader loader(_root);
  for (const std::string path : {"../secret.json", "cars/../../secret.json", "/etc/passwd", ""}) {
    const std::string message = ErrorOf([&] { loader.Load(path); });
    EXPECT_NE(message.find("resource paths stay inside the content folder"), std::string::npos)
        << path << ": " << message;
    EXPECT_THROW(loader.Resolve(path), ContentError) << path;
    // Exists throws here instead of answering false, so it reveals nothing about files outside the
    // root.
    EXPECT_THROW(loader.Exists(path), ContentError) << path;
  }
  EXPECT_THROW(loader.List("..", ".json"), ContentError);
  // Dots alone are not refused. This path leaves cars but ends inside the root, and it loads
  // although no cars folder was created.
  EXPECT_EQ(loader.Load("cars/../a.json").Keys().size(), 0u);
}

}  // namespace
}  // namespace engine
