/*
 * Keeps a tree of poses, storing local values and deriving world ones on demand. World setters
 * convert into the parent's space and go through the local setters, which store the value, call
 * MarkDirty over the subtree and then OnLocalChanged. The world matrix is rebuilt at the next
 * read, parents first. Parent and child links mirror each other, so SetParent and AdoptFrom update
 * both sides.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform::~Transform() = default;

// Visits the whole subtree even when it is already dirty: a reader such as Collider2D::SyncShape
// compares versions, and skipping dirty nodes would hide a second change from it.
void Transform::MarkDirty() {
  m_WorldDirty = true;
  ++m_Version;
  for (Transform* c : m_Children) c->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
  if (!IsFinite(p)) {
    Log::Error("[Transform] refused non-finite position on " + gameObject().name());
    return;
  }
  m_LocalPosition = p;
  MarkDirty();
  OnLocalChanged();
}

void Transform::SetLocalRotation(Quat q) {
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
    Log::Error("[Transform] refused non-finite rotation on " + gameObject().name());
    return;
  }
  m_LocalRotation = q.Normalized();
  MarkDirty();
  OnLocalChanged();
}

void Transform::SetLocalScale(Vec3 s) {
  if (!IsFinite(s)) {
    Log::Error("[Transform] refused non-finite scale on " + gameObject().name());
    return;
  }
  m_LocalScale = s;
  MarkDirty();
  OnLocalChanged();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (m_WorldDirty) {
    Mat4 local = Mat4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_World = m_Parent ? m_Parent->localToWorldMatrix() * local : local;
    m_WorldDirty = false;
  }
  return m_World;
}

Vec3 Transform::position() const {
  const Mat4& m = localToWorldMatrix();
  return {m.m[12], m.m[13], m.m[14]};
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const { return m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation; }

void Transform::SetRotation(Quat q) { SetLocalRotation(m_Parent ? m_Parent->rotation().Inverse() * q : q); }

Vec3 Transform::lossyScale() const {
  return m_Parent ? Vec3::Scale(m_Parent->lossyScale(), m_LocalScale) : m_LocalScale;
}

// A transform counts as a child of itself, which makes SetParent refuse self-parenting too.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->m_Parent)
    if (t == &other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->m_Parent) t = t->m_Parent;
  return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_Parent) return;
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("[Transform] refused to parent " + gameObject().name() + " under its own descendant");
    return;
  }
  // World values must be read while the old parent is still linked.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (m_Parent) std::erase(m_Parent->m_Children, this);
  m_Parent = parent;
  if (parent) parent->m_Children.push_back(this);
  if (worldPositionStays) {
    m_LocalPosition = parent ? parent->InverseTransformPoint(wp) : wp;
    m_LocalRotation = parent ? (parent->rotation().Inverse() * wr).Normalized() : wr;
    Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
    // A world scale of 6 under a parent scale of 2 gives a local 3. A zero parent axis can't be
    // divided out, so the world value is stored as it is.
    m_LocalScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
  }
  // Needed also when the local values are kept, since a new parent changes the world pose.
  MarkDirty();
  OnLocalChanged();
  gameObject().OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child index out of range");
  return m_Children[static_cast<std::size_t>(index)];
}

// For a/b, each child named a is searched for b in turn, so a first a without b doesn't end the
// search.
Transform* Transform::Find(std::string_view name) const {
  auto slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  for (Transform* c : m_Children) {
    if (c->gameObject().name() == head) {
      if (slash == std::string_view::npos) return c;
      if (Transform* t = c->Find(name.substr(slash + 1))) return t;
    }
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!m_Parent) return 0;
  auto& v = m_Parent->m_Children;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!m_Parent) return;
  auto& v = m_Parent->m_Children;
  std::erase(v, this);
  // Clamped after the removal, so the index means the final place: in A, B, C, moving A to 1 gives
  // B, A, C.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
  OnLocalChanged();
}

unsigned Transform::WorldVersion() const { return m_Version; }

void Transform::AdoptFrom(Transform& old) {
  m_LocalPosition = old.m_LocalPosition;
  m_LocalRotation = old.m_LocalRotation;
  m_LocalScale = old.m_LocalScale;
  m_Parent = old.m_Parent;
  m_Children = std::move(old.m_Children);
  for (Transform* c : m_Children) c->m_Parent = this;
  // Takes the old transform's slot in place, so the sibling order is kept.
  if (m_Parent) std::replace(m_Parent->m_Children.begin(), m_Parent->m_Children.end(), &old, this);
  old.m_Parent = nullptr;
  MarkDirty();
}

}  // namespace engine
