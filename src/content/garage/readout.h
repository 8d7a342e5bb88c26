#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace palun {

// Keeps widgets in step with what they show.
class Readout : public Component {
 public:
  explicit Readout(std::function<void()> show) : show_(std::move(show)) {}

  void OnLateUpdate(float /*dt*/) override { show_(); }

 private:
  std::function<void()> show_;
};

}  // namespace palun
