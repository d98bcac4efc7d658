#pragma once
// A thread of its own that runs the preferences store's durable writes off the frame. Only the latest
// text waiting matters: a newer one replaces one not yet begun. What a write reports (its errors) is
// kept until the owner's thread collects it, so nothing but the write itself runs on the thread.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class PrefsWriter final {
 public:
  // write(text, errors) makes text durable, appending what went wrong to errors; it runs on the thread.
  using Write = std::function<void(const std::string& text, std::vector<std::string>& errors)>;

  explicit PrefsWriter(Write write);
  // Finishes the write waiting, then stops the thread.
  ~PrefsWriter();
  PrefsWriter(const PrefsWriter&) = delete;
  PrefsWriter& operator=(const PrefsWriter&) = delete;

  // Queues text and returns at once.
  void Submit(std::string text);
  // Waits until nothing is queued or being written.
  void Wait();
  // The errors reported since the last call, oldest first.
  std::vector<std::string> TakeErrors();

 private:
  void Run();

  Write m_Write;
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::optional<std::string> m_Pending;
  bool m_Busy = false;
  bool m_Stopping = false;
  std::vector<std::string> m_Errors;
  std::thread m_Thread;  // last: it starts once everything above exists
};

}  // namespace engine
