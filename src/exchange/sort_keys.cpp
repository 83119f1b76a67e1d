// Sort keys for imported books: a book with blank keys would sort before every other and show as
// a blank row in the lists.
#include "exchange/sort_keys.h"

namespace quillery::exchange {

void fillBlankSortKeys(store::BookRecord& book) {
    if (book.title.blank()) return;
    const bool titleKeyBlank = book.titleKey.blank();
    const bool authorKeyBlank = book.authorKey.blank();
    if (!titleKeyBlank && !authorKeyBlank) return;
    store::BookRecord built = book;
    store::buildKeys(built);
    if (titleKeyBlank) book.titleKey = built.titleKey;
    if (authorKeyBlank) book.authorKey = built.authorKey;
}

}  // namespace quillery::exchange
