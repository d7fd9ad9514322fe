#include "gallery.h"

namespace gallery {

namespace {

std::vector<Page> &registry()
{
    static std::vector<Page> all;
    return all;
}

} // namespace

void addPage(Page page)
{
    registry().push_back(std::move(page));
}

const std::vector<Page> &pages()
{
    return registry();
}

Registration::Registration(void (*addPages)())
{
    addPages();
}

} // namespace gallery
