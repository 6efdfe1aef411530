#pragma once

namespace Ext {

// The store's review popup ("ReviewGoogleReview"). Any thread; a missing method does nothing.
class Review {
public:
    Review() = delete;

    static void popupShow();
};

} // namespace Ext
