#pragma once
// Position, rotation and scale of a game object, relative to its parent. World values are
// derived through the parent chain and cached until something up the chain changes.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Recycler.h"
#include "engine/core/RecyclingAllocator.h"
#include "engine/core/fwd.h"

namespace engine {

class Transform {
 public:
  explicit Transform(GameObject& owner) : m_GameObject(&owner) {}
  virtual ~Transform();

  // Made and dropped with its game object, all through play: recycled like the object.
  static void* operator new(std::size_t bytes) { return Recycler::Allocate(bytes); }
  static void operator delete(void* p, std::size_t bytes) noexcept { Recycler::Free(p, bytes); }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *m_GameObject; }

  Vec3 localPosition() const { return m_LocalPosition; }
  void SetLocalPosition(Vec3 p);
  Quat localRotation() const { return m_LocalRotation; }
  void SetLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return m_LocalRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Vec3 localScale() const { return m_LocalScale; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  Vec3 lossyScale() const;

  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  void Rotate(Vec3 eulerDegrees) { SetLocalRotation(m_LocalRotation * Quat::Euler(eulerDegrees)); }

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().AffineInverse(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }

  Transform* parent() const { return m_Parent; }
  // Re-parents; with worldPositionStays the world pose is kept, else the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& other) const;
  Transform* root();
  int childCount() const { return static_cast<int>(m_Children.size()); }
  Transform* GetChild(int index) const;  // throws std::out_of_range
  using Children = std::vector<Transform*, RecyclingAllocator<Transform*>>;
  const Children& children() const { return m_Children; }
  Transform* Find(std::string_view name) const;  // direct child by name, or a/b/c path
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Bumped whenever the world pose may have changed (own or any ancestor's change); cheap change detection.
  unsigned WorldVersion() const;

 protected:
  // Lets a derived transform (the UI's) react to its own local changes.
  virtual void OnLocalChanged() {}
  void MarkDirty();

 private:
  friend class GameObject;
  friend class Scene;
  void AdoptFrom(Transform& old);

  GameObject* m_GameObject;
  Transform* m_Parent = nullptr;
  Children m_Children;
  Vec3 m_LocalPosition;
  Quat m_LocalRotation;
  Vec3 m_LocalScale = Vec3::One();
  mutable Mat4 m_World;
  mutable bool m_WorldDirty = true;
  unsigned m_Version = 1;
};

}  // namespace engine
