/*
 * Turns the bytes of an Ogg file into pictures in three layers: Packets cuts the bytes into pages
 * and packets, Codec owns the Theora library's state and feeds it the headers, and TheoraDecoder
 * steps through the frames and converts the current one to RGB. A packet is peeked first and
 * skipped only once it is used, so the one that ends the headers is still there to be decoded as
 * the first frame. Reading only goes forwards; starting over takes a new decoder.
 */
#include "engine/render/TheoraDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/Geometry.h"

namespace render {
namespace {

constexpr std::size_t kReadSize = 4096;
constexpr unsigned kLargestSide = 4096;

/// The packets of an Ogg file's first stream.
class Packets {
 public:
  explicit Packets(std::string_view file) : unread(file) { ogg_sync_init(&pages); }
  Packets(const Packets&) = delete;
  Packets& operator=(const Packets&) = delete;
  ~Packets() {
    ogg_stream_clear(&stream);
    ogg_sync_clear(&pages);
  }

  /// The next packet, until the next call; null at the end.
  ogg_packet* Peek() {
    // The stream is still zeroed on the first call, which libogg reports as having no packet, so a
    // page is read first. A gap in the data (-1) is handled like a lack of it (0).
    while (ogg_stream_packetpeek(&stream, &packet) != 1) {
      if (!ReadPage()) return nullptr;
    }
    return &packet;
  }

  void Skip() { ogg_stream_packetout(&stream, nullptr); }

 private:
  bool ReadPage() {
    ogg_page page;
    while (ogg_sync_pageout(&pages, &page) != 1) {
      if (unread.empty()) return false;
      // The last piece may be short: 10000 bytes go in as 4096, 4096 and 1808.
      const std::size_t size = unread.copy(ogg_sync_buffer(&pages, kReadSize), kReadSize);
      ogg_sync_wrote(&pages, static_cast<long>(size));
      unread.remove_prefix(size);
    }
    // The first page ties the stream to its serial number. Later pages with another number are
    // refused by ogg_stream_pagein, which is what keeps to the first stream.
    if (ogg_stream_check(&stream) != 0) ogg_stream_init(&stream, ogg_page_serialno(&page));
    ogg_stream_pagein(&stream, &page);
    return true;
  }

  std::string_view unread;
  ogg_sync_state pages{};
  ogg_stream_state stream{};
  ogg_packet packet{};
};

/// By ITU-R BT.601, with video's reduced range.
Pixel FromYCbCr(float y, float cb, float cr) {
  // Luma runs from 16 to 235 and colour is centred on 128, so (235, 128, 128) gives 1 in all three
  // channels and (16, 128, 128) gives 0.
  const float luma = (y - 16) / 219;
  const float blue = (cb - 128) / 224;
  const float red = (cr - 128) / 224;
  return ToPixel({luma + 1.402f * red, luma - 0.344f * blue - 0.714f * red, luma + 1.772f * blue});
}

}  // namespace

struct TheoraDecoder::Codec {
  explicit Codec(std::string_view file) : packets(file) {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~Codec() {
    // Both are still null if the constructor of TheoraDecoder throws early; the library accepts
    // that.
    th_decode_free(context);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }

  /// Answers whether they were all there, with a frame behind them.
  bool ReadHeaders() {
    for (; ogg_packet* packet = packets.Peek(); packets.Skip()) {
      const int result = th_decode_headerin(&info, &comment, &setup, packet);
      // Positive means a header was taken in, 0 that this packet is already a frame, and negative
      // that it is unusable. Returning before Skip leaves the frame in place.
      if (result <= 0) return result == 0;
    }
    return false;
  }

  Packets packets;
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* context = nullptr;
};

TheoraDecoder::TheoraDecoder(std::string_view file) : codec(std::make_unique<Codec>(file)) {
  const th_info& info = codec->info;
  // ReadHeaders must run first, as it fills `info`. The size is checked before the decoder
  // allocates its frames.
  if (codec->ReadHeaders() && std::max(info.frame_width, info.frame_height) <= kLargestSide) {
    codec->context = th_decode_alloc(&info, codec->setup);
  }
  if (!codec->context) throw std::runtime_error("not a usable Theora video");
}

TheoraDecoder::~TheoraDecoder() = default;

int TheoraDecoder::Width() const {
  return static_cast<int>(codec->info.pic_width);
}

int TheoraDecoder::Height() const {
  return static_cast<int>(codec->info.pic_height);
}

bool TheoraDecoder::AdvanceTo(double seconds) {
  // At 30 frames a second, 0.5 s gives 15, so packets 0 to 15 are decoded; time 0 already decodes
  // the first.
  const double frame = seconds * codec->info.fps_numerator / codec->info.fps_denominator;
  bool changed = false;
  while (!hasEnded && framesDecoded <= frame) {
    const ogg_packet* packet = codec->packets.Peek();
    hasEnded = packet == nullptr;
    if (hasEnded) break;
    // Late frames are decoded too, because later ones build on them. A repeated frame answers
    // TH_DUPFRAME, not 0, and so is no change.
    changed |= th_decode_packetin(codec->context, packet, nullptr) == 0;
    codec->packets.Skip();
    ++framesDecoded;
  }
  return changed;
}

Picture TheoraDecoder::Frame() const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(codec->context, planes);
  // The colour planes may have half the width and height.
  const auto sample = [&](const th_img_plane& plane, int x, int y) -> float {
    // The picture is a window within the coded frame. With pic_y = 8, row 5 is row 13 of the luma
    // and row 6 of a colour plane of half the height.
    const int row = (y + static_cast<int>(codec->info.pic_y)) >> (plane.height < planes[0].height);
    const int column = (x + static_cast<int>(codec->info.pic_x)) >> (plane.width < planes[0].width);
    return plane.data[row * plane.stride + column];
  };
  Picture picture(Width(), Height());
  auto pixel = picture.pixels.begin();
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      *pixel++ =
          FromYCbCr(sample(planes[0], x, y), sample(planes[1], x, y), sample(planes[2], x, y));
    }
  }
  return picture;
}

}  // namespace render
