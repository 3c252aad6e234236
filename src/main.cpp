#include "engine/World.h"

int main() {
  engine::World world;
  world.Frame(1.0 / 30);
  return 0;
}
