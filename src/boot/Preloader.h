// The preloader scene's one behaviour: loads the game scene "Develop", which replaces the
// preloader, and fades the preloader's pictures once the load is done. (The load replaces this
// object too, so the fade is seen only if the object outlives the load.)
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
namespace ui {
class Image;
}
}  // namespace engine

namespace tl::MyNamespace {

class Preloader : public engine::Behaviour<Preloader> {
 public:
  static void DescribeFields(engine::Fields<Preloader>& fields);
  static constexpr float kFadeSeconds = 0.3f;

  std::vector<engine::ui::Image*> _images;  // faded out once the game scene has loaded
  engine::ui::Image* wheelImage = nullptr;  // the loading wheel; nothing here turns it

 protected:
  void Start() override;

 private:
  engine::Routine LoadScene();
};

}  // namespace tl::MyNamespace
