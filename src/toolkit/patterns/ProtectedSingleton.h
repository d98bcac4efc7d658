#pragma once
// Gives a plain class one class-wide instance, made with its default constructor on first use.
// A class that keeps its constructor private befriends ProtectedSingleton<T>.

namespace nimbrel::patterns {

template <class T>
class ProtectedSingleton {
 protected:
  ProtectedSingleton() = default;

  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace nimbrel::patterns
