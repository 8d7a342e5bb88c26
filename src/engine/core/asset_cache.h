#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace palun {

// Meshes, textures, materials and sounds, generated on first use and kept as long as the App.
class AssetCache {
 public:
  // Like Get, for something as big as a whole place, that one scene at a time shows: it is kept only
  // while something else holds it, so that a scene left behind gives its memory back.
  template <class T, class Make>
  std::shared_ptr<T> Borrow(std::string_view key, Make&& make) {
    Lent& lent = lent_[typeid(T)];
    const auto found = lent.find(key);
    if (found != lent.end()) {
      if (std::shared_ptr<void> held = found->second.lock()) return std::static_pointer_cast<T>(held);
    }
    auto asset = std::make_shared<T>(make());
    lent.insert_or_assign(found, std::string(key), asset);
    return asset;
  }

  // `make` returns a T or a std::shared_ptr<T>, and may itself use the cache. Keys are per type.
  template <class T, class Make>
  std::shared_ptr<T> Get(std::string_view key, Make&& make) {
    Shelf& shelf = shelves_[typeid(T)];
    if (const auto found = shelf.find(key); found != shelf.end()) {
      return std::static_pointer_cast<T>(found->second);
    }
    std::shared_ptr<T> asset;
    if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>) {
      asset = make();
    } else {
      asset = std::make_shared<T>(make());
    }
    shelf.emplace(key, asset);
    return asset;
  }

 private:
  using Shelf = std::map<std::string, std::shared_ptr<void>, std::less<>>;
  using Lent = std::map<std::string, std::weak_ptr<void>, std::less<>>;

  std::map<std::type_index, Shelf> shelves_;
  std::map<std::type_index, Lent> lent_;
};

}  // namespace palun
