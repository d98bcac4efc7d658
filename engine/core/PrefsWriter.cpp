/*
 * Runs one thread that sleeps until a text is submitted, writes it and keeps its errors for
 * collection. One mutex guards the pending text, the flags and the errors, and one condition
 * variable signals both new work and finished work.
 */
#include "engine/core/PrefsWriter.h"

#include <utility>

namespace engine {

PrefsWriter::PrefsWriter(Write write) : m_Write(std::move(write)), m_Thread([this] { Run(); }) {}

PrefsWriter::~PrefsWriter() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stopping = true;
  }
  m_Changed.notify_all();
  m_Thread.join();
}

void PrefsWriter::Submit(std::string text) {
  {
    std::lock_guard lock(m_Mutex);
    m_Pending = std::move(text);
  }
  m_Changed.notify_all();
}

void PrefsWriter::Wait() {
  std::unique_lock lock(m_Mutex);
  // Both tests are needed: Run empties m_Pending before the write begins, and m_Busy covers the
  // time until it ends.
  m_Changed.wait(lock, [this] { return !m_Pending && !m_Busy; });
}

std::vector<std::string> PrefsWriter::TakeErrors() {
  std::lock_guard lock(m_Mutex);
  return std::exchange(m_Errors, {});
}

void PrefsWriter::Run() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Changed.wait(lock, [this] { return m_Pending || m_Stopping; });
    // Stopping still writes what is queued: the last save must not be lost on the way out.
    if (!m_Pending) return;
    std::string text = std::move(*m_Pending);
    m_Pending.reset();
    m_Busy = true;
    // The write runs unlocked, so Submit and TakeErrors do not wait for the disk.
    lock.unlock();
    std::vector<std::string> errors;
    m_Write(text, errors);
    lock.lock();
    m_Busy = false;
    m_Errors.insert(m_Errors.end(), errors.begin(), errors.end());
    m_Changed.notify_all();
  }
}

}  // namespace engine
