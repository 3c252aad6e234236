/*
 * Runs the sprite atlas over PNG files written to a temporary folder and checks which pictures
 * share a packed page, which get a texture of their own, and when those are read, released and
 * read again. Each test starts decoding the folder, loads the atlas from that and then asks for
 * sprites by name. The engine's log is collected meanwhile, so a test can tell a silent read from
 * a reported failure. The textures need the GL context that the render tests' window brings.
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
    // Tests in one process share the folder's name, so it is emptied first; otherwise a file such
    // as edge.png could reach the next test.
    std::filesystem::remove_all(art);
    std::filesystem::create_directories(art);
    WritePng("button", 40, 20);
    WritePng("overlay", 1100, 30);
    WritePng("broken", 1100, 30);
    const auto broken = art / "broken.png";
    // The PNG signature and header chunk fill the first 33 bytes, so the half that is kept still
    // gives the size while the pixel data breaks off.
    std::filesystem::resize_file(broken, std::filesystem::file_size(broken) / 2);
    engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { messages.push_back(m); });
  }
  void TearDown() override {
    // The sink writes into this fixture's `messages`, so it has to be replaced before the fixture
    // is destroyed.
    engine::Debug::SetSink({});
    std::filesystem::remove_all(art);
  }

  void WritePng(const std::string& name, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    // The values wrap at 256, and the first pixel is 0, 7, 14 with alpha 21, so neighbouring
    // pixels differ.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
    // A failed ASSERT leaves only this helper; SetUp would carry on with the next file.
    ASSERT_TRUE(stbi_write_png((art / (name + ".png")).c_str(), width, height, 4, pixels.data(),
                               width * 4));
  }

  // The process id keeps test programs that run at the same time out of each other's files.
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
  // The edges lie half a texel inside the picture, at texel centres: 0.5 / 1100 on the left and 1
  // - 0.5 / 30, about 0.983, at the far vertical edge.
  EXPECT_FLOAT_EQ(overlay.uv.x, 0.5f / 1100);
  EXPECT_FLOAT_EQ(overlay.uv.w, 1 - 0.5f / 30);
  EXPECT_EQ(atlas.Find("overlay").texture, overlay.texture) << "read once";
  EXPECT_TRUE(messages.empty());
}

TEST_F(SpriteAtlasTest, AFullScreenPictureIsLetGoOfOnTheFirstFrameNothingShowsItAndReadAgain) {
  platform::SpriteAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.Load(platform::SpriteAtlas::StartDecoding(art), &error)) << error;
  const GLuint page = atlas.Find("button").texture;
  ASSERT_NE(atlas.Find("overlay").texture, page);
  // Each call closes a frame: a picture asked for since the previous call stays, and one that was
  // not is deleted. Find and Prepare both count as asking.
  atlas.ReleaseUnused();  // used this frame: kept
  atlas.Prepare("overlay");
  atlas.ReleaseUnused();  // used again: kept
  EXPECT_TRUE(glIsTexture(atlas.Find("overlay").texture));
  const GLuint first = atlas.Find("overlay").texture;
  // The two Finds just above count as use, so this call still keeps the texture; only the next one
  // sees a frame without it.
  atlas.ReleaseUnused();
  atlas.ReleaseUnused();  // a frame without it: gone
  EXPECT_FALSE(glIsTexture(first));
  EXPECT_TRUE(atlas.Has("overlay"));
  EXPECT_EQ(atlas.Find("button").texture, page) << "packed sprites stay";
  const platform::SpriteAtlas::Sprite& again = atlas.Find("overlay");
  EXPECT_TRUE(glIsTexture(again.texture));
  EXPECT_EQ(again.size, glm::ivec2(1100, 30));
  EXPECT_TRUE(messages.empty());
}

TEST_F(SpriteAtlasTest, HalfSizeArtKeepsEachPicturesSizeAsDrawnAndItsColourUnderClearTexels) {
  // Opaque red beside clear black texels: averaged by opacity, the half-size texel stays red.
  std::vector<unsigned char> pixels(4 * 2 * 4, 0);
  for (size_t y = 0; y < 2; ++y) {
    // A row is 4 pixels of 4 bytes, 16 in all, so this sets red and alpha of the leftmost pixel in
    // both rows.
    pixels[y * 16] = 255;
    pixels[y * 16 + 3] = 255;
  }
  ASSERT_TRUE(stbi_write_png((art / "edge.png").c_str(), 4, 2, 4, pixels.data(), 16));
  platform::SpriteAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.Load(platform::SpriteAtlas::StartDecoding(art, 2), &error)) << error;
  // The size stays that of the file, although the texels are stored at half of it, so layouts need
  // not know about the reduction.
  EXPECT_EQ(atlas.Find("button").size, glm::ivec2(40, 20));
  EXPECT_EQ(atlas.Find("overlay").size, glm::ivec2(1100, 30));
  const platform::SpriteAtlas::Sprite& edge = atlas.Find("edge");
  // Read the texel back through a framebuffer: ES has no glGetTexImage.
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, edge.texture, 0);
  unsigned char read[4] = {};
  // uv.x is half a texel inside the picture's first texel on the 2048-wide page; both small
  // sprites sit on its first shelf, row 0.
  glReadPixels(static_cast<GLint>(edge.uv.x * 2048), 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  // The texel covers two opaque red pixels and two clear ones. Weighted by alpha, red is 255 * 510
  // / 510 = 255, where a plain average would give about 128; alpha is 510 / 4 = 127.5, rounded to
  // 128.
  EXPECT_EQ(read[0], 255) << "red, not darkened by the clear texel beside it";
  EXPECT_EQ(read[3], 128) << "half covered";
}

TEST_F(SpriteAtlasTest, AFullScreenPictureThatCannotBeReadIsNamedOnceAndDrawnPlain) {
  platform::SpriteAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.Load(platform::SpriteAtlas::StartDecoding(art), &error)) << error;
  EXPECT_TRUE(messages.empty()) << "its header alone is read at start";
  const GLuint white = atlas.Find("").texture;
  EXPECT_EQ(atlas.Find("broken").texture, white);
  EXPECT_EQ(atlas.Find("broken").texture, white);
  // The second Find neither retries nor reports again. ASSERT, not EXPECT, because the next line
  // indexes the message.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("broken.png"), std::string::npos) << messages[0];
}

}  // namespace
