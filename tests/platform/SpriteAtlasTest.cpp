/*
 * Checks how the sprite atlas treats pictures of different sizes, using PNG files written for each
 * test and the render tests' window. SetUp fills the art folder and routes engine messages into
 * `messages`; a test then passes the folder to StartDecoding and the result to Load before it asks
 * for sprites. Comparing texture names tells a shared page from a texture of its own, and the
 * message count tells how often a failure was reported.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RenderTestWindow.h"
#include "engine/Debug.h"
#include "platform/SpriteAtlas.h"

namespace {

// An art folder of its own: a small sprite, a full-screen-sized one and one whose PNG header
// promises a full-screen picture that its data never delivers.
class SpriteAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!demo::RenderTestWindow::Get()) GTEST_SKIP() << "no display";
    std::filesystem::remove_all(art);
    std::filesystem::create_directories(art);
    WritePng("button", 40, 20);
    WritePng("overlay", 1100, 30);
    WritePng("broken", 1100, 30);
    const auto broken = art / "broken.png";
    // Half the file still has the header at its front, so the size can be read, but the pixel data
    // breaks off.
    std::filesystem::resize_file(broken, std::filesystem::file_size(broken) / 2);
    engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { messages.push_back(m); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before `messages` is destroyed. TearDown
    // runs after a skipped SetUp too; remove_all then finds no folder and does nothing.
    engine::Debug::SetSink({});
    std::filesystem::remove_all(art);
  }

  void WritePng(const std::string& name, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    // The bytes step by 7 and wrap at 256: the first pixel is 0, 7, 14, 21 and the second starts
    // at 28.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
    ASSERT_TRUE(stbi_write_png((art / (name + ".png")).c_str(), width, height, 4, pixels.data(),
                               width * 4));
  }

  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path art =
      std::filesystem::temp_directory_path() / ("sprite-atlas-test-" + std::to_string(getpid()));
  std::vector<std::string> messages;
};

TEST_F(SpriteAtlasTest, FullScreenPicturesAreReadOnFirstUseIntoTexturesOfTheirOwn) {
  platform::SpriteAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.Load(platform::SpriteAtlas::StartDecoding(art), &error)) << error;
  EXPECT_TRUE(atlas.Has("overlay")) << "known before it is read";
  const GLuint page = atlas.Find("button").texture;
  atlas.Prepare("button");  // nothing to read: already packed
  atlas.Prepare("overlay");
  const platform::SpriteAtlas::Sprite& overlay = atlas.Find("overlay");
  EXPECT_NE(overlay.texture, page);
  EXPECT_EQ(overlay.size, glm::ivec2(1100, 30));
  // The edges lie half a texel inside a texture of exactly the sprite's size: 0.5 / 1100 on the
  // left, and 1 - 0.5 / 30, about 0.983, at the far end of the height.
  EXPECT_FLOAT_EQ(overlay.uv.x, 0.5f / 1100);
  EXPECT_FLOAT_EQ(overlay.uv.w, 1 - 0.5f / 30);
  EXPECT_EQ(atlas.Find("overlay").texture, overlay.texture) << "read once";
  EXPECT_TRUE(messages.empty());
}

TEST_F(SpriteAtlasTest, AFullScreenPictureThatCannotBeReadIsNamedOnceAndDrawnPlain) {
  platform::SpriteAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.Load(platform::SpriteAtlas::StartDecoding(art), &error)) << error;
  EXPECT_TRUE(messages.empty()) << "its header alone is read at start";
  const GLuint white = atlas.Find("").texture;
  EXPECT_EQ(atlas.Find("broken").texture, white);
  // The second lookup gives a repeated report its chance to show up in the count below.
  EXPECT_EQ(atlas.Find("broken").texture, white);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("broken.png"), std::string::npos) << messages[0];
}

}  // namespace
