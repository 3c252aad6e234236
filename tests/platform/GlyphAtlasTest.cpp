#include <gtest/gtest.h>

#include "RenderTestWindow.h"
#include "engine/Debug.h"
#include "platform/GlyphAtlas.h"

namespace {

// The atlas is sized for the labels the game can show; every printable ASCII character must fit,
// or some letter would silently go missing from a label.
TEST(GlyphAtlasTest, HoldsEveryPrintableAsciiCharacterFilledAndOutlined) {
  if (!demo::RenderTestWindow::Get()) GTEST_SKIP() << "no display";
  std::vector<std::string> messages;
  engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { messages.push_back(m); });
  platform::GlyphAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.Load(TORQUE_FONT_FILE, &error)) << error;
  for (char32_t code = U'!'; code <= U'~'; ++code) {
    const platform::GlyphAtlas::Glyph* glyph = atlas.Find(code);
    ASSERT_NE(glyph, nullptr) << static_cast<char>(code);
    EXPECT_GT(glyph->size.x, 0) << static_cast<char>(code);
    EXPECT_LT(glyph->fillUv.w, 1.0f) << static_cast<char>(code);
    EXPECT_LT(glyph->outlineUv.w, 1.0f) << static_cast<char>(code);
  }
  engine::Debug::SetSink({});
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
