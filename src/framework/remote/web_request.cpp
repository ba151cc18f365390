/*
 * Starts an HTTP GET and has the world's mailbox store the response in the answer slot, which the
 * callback co-owns so that it outlives a dropped request.
 */
#include "framework/remote/web_request.h"

#include "engine/scene/world.h"

RVFramework::WebRequest::WebRequest(const std::string& url, int timeoutSeconds) {
    const World& world = World::Current();
    world.ports.http.Get(
        url, timeoutSeconds, [mailbox = world.mailbox, slot = answer](HttpResponse response) {
            mailbox->Post([slot, arrived = std::move(response)]() mutable { *slot = std::move(arrived); });
        });
}
