#pragma once

#include <limits>

#include "common/records/Value.h"
#include "serialisation/codec/MessagePackCode.h"

namespace serialisation {

// Reads MessagePack items from bytes that may be hostile. Every failure throws `SerializationError`.
class MessagePackReader {
 public:
  struct ExtensionHeader {
    int8_t Type;
    size_t Length;
  };

  // Counts one level of nesting while it lives, and refuses to go deeper than any real message does.
  class Nesting {
   public:
    explicit Nesting(MessagePackReader& reader) : m_depth(reader.m_depth) {
      if (m_depth == MaxDepth) throw SerializationError("The value is nested too deeply.");
      ++m_depth;
    }
    Nesting(const Nesting&) = delete;
    ~Nesting() { --m_depth; }

   private:
    static constexpr int MaxDepth = 64;
    int& m_depth;
  };

  explicit MessagePackReader(ByteSpan bytes)
      : m_next(bytes.data()), m_end(bytes.data() + bytes.size()), m_allowance(2 * bytes.size() + SpareAllowance) {}

  size_t Remaining() const { return static_cast<size_t>(m_end - m_next); }
  uint8_t NextCode() const {
    if (m_next == m_end) ThrowEndOfData();
    return *m_next;
  }

  bool TryReadNil() {
    const bool nil = NextCode() == MessagePackCode::Nil;
    m_next += nil;
    return nil;
  }
  bool ReadBool();

  // Any integer form whose value fits.
  template <std::integral T>
  T ReadInteger() {
    if (NextCode() <= MessagePackCode::MaxPositiveFixInt) return static_cast<T>(*m_next++);
    const int64_t number = ReadWideInteger();
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) ThrowOverflow();
    return static_cast<T>(number);
  }
  // Either float form, or any integer form.
  double ReadReal();

  size_t ReadArrayHeader();
  size_t ReadMapHeader();
  // These lend the reader's own bytes.
  std::string_view ReadString();
  ByteSpan ReadBinary();
  ByteSpan ReadRaw(size_t count) {
    if (count > Remaining()) ThrowEndOfData();
    return {std::exchange(m_next, m_next + count), count};
  }
  ExtensionHeader ReadExtensionHeader();
  DateTime ReadDateTime();
  Value ReadValue();
  // One whole item, whatever it holds.
  void Skip();

  // Accounts for values that are about to be made. A short array or grid stands for more values than it has bytes, so
  // without a limit a small message could claim any amount of memory.
  void Reserve(uint64_t values) {
    if (values > m_allowance) throw SerializationError("The value is far larger than its bytes.");
    m_allowance -= values;
  }

 private:
  static constexpr size_t SpareAllowance = 1 << 17;

  [[noreturn]] static void ThrowEndOfData();
  [[noreturn]] static void ThrowOverflow();
  [[noreturn]] static void ThrowUnexpected(uint8_t code);

  uint8_t ReadCode() { return ReadRaw(1)[0]; }
  template <std::integral T>
  T ReadBigEndian();
  size_t ReadLength(int width);
  size_t CheckedCount(size_t count, size_t itemsEach) const;
  template <class Take>
  decltype(auto) ReadIntegerBody(uint8_t code, Take take);
  int64_t ReadWideInteger();
  Value ReadItems(bool map);

  const uint8_t* m_next;
  const uint8_t* m_end;
  uint64_t m_allowance;
  int m_depth = 0;
};

}  // namespace serialisation
