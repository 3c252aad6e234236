#include "engine/StorePageScan.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine {
namespace {

constexpr std::uint8_t kInteriorIndexPage = 0x02;
constexpr std::uint8_t kLeafIndexPage = 0x0A;
// The page size SQLite uses unless told otherwise; taken when the header is damaged.
constexpr std::size_t kDefaultPageSize = 4096;

// The bytes of one page, with every read checked against its end.
struct Bytes {
  const std::uint8_t* data;
  std::size_t size;

  std::optional<std::uint64_t> BigEndian(std::size_t at, std::size_t count) const {
    if (at > size || count > size - at) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | data[at + i];
    return value;
  }
  // SQLite's variable-length integer: up to nine bytes, seven bits each but the ninth's eight.
  std::optional<std::uint64_t> Varint(std::size_t& at) const {
    std::uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
      if (at >= size) return std::nullopt;
      const std::uint8_t byte = data[at++];
      if (i == 8) return value << 8 | byte;
      value = value << 7 | (byte & 0x7f);
      if ((byte & 0x80) == 0) return value;
    }
    return value;
  }
};

// One column of a record body by its serial type; nullopt when it does not fit.
std::optional<StorePageScan::Column> ReadColumn(const Bytes& record, std::uint64_t type,
                                                std::size_t& at) {
  static constexpr std::size_t kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
  if (type >= 1 && type <= 6) {
    const std::size_t count = kIntBytes[type];
    const auto raw = record.BigEndian(at, count);
    if (!raw) return std::nullopt;
    at += count;
    // Sign-extend from the stored width.
    const unsigned shift = 64 - 8 * static_cast<unsigned>(count);
    return static_cast<std::int64_t>(*raw << shift) >> shift;
  }
  if (type == 7) {
    const auto raw = record.BigEndian(at, 8);
    if (!raw) return std::nullopt;
    at += 8;
    // memcpy rather than std::bit_cast, which the browser build's standard library lacks.
    double value = 0;
    std::memcpy(&value, &*raw, sizeof value);
    return value;
  }
  if (type == 8 || type == 9) return static_cast<std::int64_t>(type - 8);
  if (type == 0 || type == 10 || type == 11) return StorePageScan::Other{};
  const std::uint64_t length = (type - 12) / 2;
  if (at > record.size || length > record.size - at) return std::nullopt;
  const char* start = reinterpret_cast<const char*>(record.data + at);
  at += length;
  if (type % 2 == 1) return std::string(start, length);
  return StorePageScan::Other{};
}

// The (key, value) record of a cell's payload, if it is one.
std::optional<StorePageScan::Row> ReadRecord(const Bytes& record) {
  std::size_t at = 0;
  const auto headerSize = record.Varint(at);
  if (!headerSize || *headerSize > record.size || *headerSize < at) return std::nullopt;
  std::vector<std::uint64_t> types;
  while (at < *headerSize) {
    const auto type = record.Varint(at);
    if (!type || types.size() == 2) return std::nullopt;
    types.push_back(*type);
  }
  if (types.size() != 2 || at != *headerSize) return std::nullopt;
  auto key = ReadColumn(record, types[0], at);
  if (!key) return std::nullopt;
  auto value = ReadColumn(record, types[1], at);
  if (!value || at != record.size) return std::nullopt;
  return StorePageScan::Row{std::move(*key), std::move(*value)};
}

void ScanPage(const Bytes& page, std::size_t headerAt, std::size_t usableSize,
              std::vector<StorePageScan::Row>& rows) {
  // The last page of a truncated file may end early.
  const std::size_t usable = std::min(usableSize, page.size);
  const auto kind = page.BigEndian(headerAt, 1);
  if (kind != kInteriorIndexPage && kind != kLeafIndexPage) return;
  const bool isLeaf = kind == kLeafIndexPage;
  const auto cells = page.BigEndian(headerAt + 3, 2);
  if (!cells) return;
  // The most a cell may keep on its page before it spills to overflow pages.
  const std::size_t maxLocal = (usableSize - 12) * 64 / 255 - 23;
  const std::size_t pointers = headerAt + (isLeaf ? 8 : 12);
  for (std::size_t i = 0; i < *cells; ++i) {
    const auto offset = page.BigEndian(pointers + 2 * i, 2);
    if (!offset || *offset >= usable) return;
    std::size_t at = *offset + (isLeaf ? 0 : 4);  // an interior cell opens with its child page
    const auto payload = page.Varint(at);
    if (!payload || *payload > maxLocal || at > usable || *payload > usable - at) continue;
    if (auto row = ReadRecord({page.data + at, static_cast<std::size_t>(*payload)})) {
      rows.push_back(std::move(*row));
    }
  }
}

}  // namespace

std::vector<StorePageScan::Row> StorePageScan::Rows(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  std::vector<Row> rows;
  const Bytes whole{bytes.data(), bytes.size()};
  // The header's page size (1 stands for 65536) and the bytes each page reserves at its end.
  std::size_t pageSize = kDefaultPageSize;
  std::size_t reserved = 0;
  const auto stated = whole.BigEndian(16, 2);
  if (bytes.size() >= 100 && std::memcmp(bytes.data(), "SQLite format 3", 16) == 0 && stated) {
    const std::size_t size = *stated == 1 ? 65536 : static_cast<std::size_t>(*stated);
    if (size >= 512 && (size & (size - 1)) == 0) {
      pageSize = size;
      reserved = static_cast<std::size_t>(*whole.BigEndian(20, 1));
    }
  }
  if (reserved + 480 > pageSize) reserved = 0;
  for (std::size_t start = 0; start < bytes.size(); start += pageSize) {
    const Bytes page{bytes.data() + start, std::min(pageSize, bytes.size() - start)};
    // The first page's b-tree header comes after the 100-byte file header.
    ScanPage(page, start == 0 ? 100 : 0, pageSize - reserved, rows);
  }
  return rows;
}

}  // namespace engine
