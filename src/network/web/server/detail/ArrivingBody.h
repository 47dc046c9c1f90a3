#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional/optional.hpp>
#include <string>

#include "network/detail/Asio.h"

namespace network::detail {

// A request's body as text, which holds only what has arrived: a stranger's declared length reserves nothing, so a
// body charges its connection what it has sent, and no more.
struct ArrivingBody {
  using value_type = std::string;

  static uint64_t size(const value_type& body) { return body.size(); }

  class reader {
   public:
    template <bool isRequest, class Fields>
    reader(boost::beast::http::header<isRequest, Fields>&, value_type& body) : m_body(body) {}

    void init(const boost::optional<uint64_t>&, ErrorCode& error) { error = {}; }

    template <class Buffers>
    size_t put(const Buffers& buffers, ErrorCode& error) {
      error = {};
      const size_t arrived = asio::buffer_size(buffers), held = m_body.size();
      m_body.resize(held + arrived);
      return asio::buffer_copy(asio::buffer(m_body.data() + held, arrived), buffers);
    }

    void finish(ErrorCode& error) { error = {}; }

   private:
    value_type& m_body;
  };
};

}  // namespace network::detail
