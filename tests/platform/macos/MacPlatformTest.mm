// The Mac implementation of the platform headers, where it needs no permission: run on the macOS
// job only (built on Apple alone), inside a bundle made like Skelvane.app, so that the bundle
// and its catalogs are the built ones.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#import <ApplicationServices/ApplicationServices.h>
#import <CoreFoundation/CoreFoundation.h>
#import <ServiceManagement/ServiceManagement.h>
#include <gtest/gtest.h>

#include "platform/accessibility/Trust.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Catalog.h"
#include "platform/foundation/Locale.h"
#include "platform/quartz/Event.h"
#include "platform/quartz/EventServices.h"
#include "platform/runloop/RunLoop.h"
#include "platform/servicemanagement/AppService.h"

namespace {

using namespace std::chrono_literals;
namespace quartz = platform::quartz;

// Runs the main run loop until `done` or five seconds have passed; the main queue's blocks and
// the run-loop sources run meanwhile.
template <class Done>
bool runUntil(Done done) {
    const CFAbsoluteTime limit = CFAbsoluteTimeGetCurrent() + 5;
    while (!done() && CFAbsoluteTimeGetCurrent() < limit) {
        CFRunLoopRunInMode(kCFRunLoopDefaultMode, 0.01, false);
    }
    return done();
}

TEST(MacMainQueue, RunsBlocksInOrderAndDelayedOnesByDeadline) {
    std::vector<int> ran;
    auto& queue = platform::dispatch::mainQueue();
    const auto start = platform::dispatch::now();
    queue.asyncAfter(start + 60ms, [&ran] { ran.push_back(5); });
    queue.asyncAfter(start + 30ms, [&ran] { ran.push_back(4); });
    queue.async([&ran] { ran.push_back(1); });
    queue.async([&ran] { ran.push_back(2); });
    queue.async([&ran] { ran.push_back(3); });
    EXPECT_TRUE(ran.empty()) << "a block ran before its submitter returned to the run loop";
    ASSERT_TRUE(runUntil([&ran] { return ran.size() == 5; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_GE(platform::dispatch::now().nanoseconds - start.nanoseconds,
              std::chrono::nanoseconds(60ms).count());
}

struct Performed {
    int count = 0;
};

TEST(MacRunLoop, AddedSourceRunsInTheCommonModes) {
    Performed performed;
    CFRunLoopSourceContext context{};
    context.info = &performed;
    context.perform = [](void* info) { ++static_cast<Performed*>(info)->count; };
    CFRunLoopSourceRef made = CFRunLoopSourceCreate(kCFAllocatorDefault, 0, &context);
    ASSERT_NE(made, nullptr);
    // The platform's source takes over the created reference and releases it when it goes.
    auto source = std::make_shared<platform::runloop::RunLoopSource>(
        reinterpret_cast<platform::runloop::RunLoopSource::Handle*>(made));
    platform::runloop::RunLoop::current().addSource(source,
                                                    platform::runloop::RunLoopMode::commonModes);
    CFRunLoopSourceSignal(made);
    CFRunLoopWakeUp(CFRunLoopGetCurrent());
    EXPECT_TRUE(runUntil([&performed] { return performed.count == 1; }));
    platform::runloop::RunLoop::current().removeSource(source,
                                                       platform::runloop::RunLoopMode::commonModes);
}

TEST(MacEvents, KeyboardEventKeepsWhatIsSetOnIt) {
    quartz::EventRef event = quartz::createKeyboardEvent(nullptr, 7, true);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(quartz::getType(event.get()), quartz::EventType::keyDown);
    EXPECT_EQ(quartz::getIntegerValueField(event.get(), quartz::EventField::keyboardEventKeycode),
              7);
    quartz::setFlags(event.get(), quartz::flagMaskCommand | quartz::flagMaskAlternate);
    EXPECT_EQ(quartz::getFlags(event.get()) & (quartz::flagMaskCommand | quartz::flagMaskAlternate |
                                               quartz::flagMaskShift | quartz::flagMaskControl),
              quartz::flagMaskCommand | quartz::flagMaskAlternate);
    quartz::setIntegerValueField(event.get(), quartz::EventField::eventSourceUserData, 0x5ce1);
    EXPECT_EQ(quartz::getIntegerValueField(event.get(), quartz::EventField::eventSourceUserData),
              0x5ce1);
    // The same event, read by the system's own accessors: Event* is the CGEventRef.
    CGEventRef system = reinterpret_cast<CGEventRef>(event.get());
    EXPECT_EQ(CGEventGetIntegerValueField(system, kCGEventSourceUserData), 0x5ce1);
    EXPECT_EQ(CGEventGetType(system), kCGEventKeyDown);

    quartz::EventRef up = quartz::createKeyboardEvent(nullptr, 7, false);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(quartz::getType(up.get()), quartz::EventType::keyUp);
}

TEST(MacTrust, AnswersAsTheSystemDoesWithoutPrompting) {
    const bool trusted = platform::accessibility::isProcessTrustedWithOptions(
        {{std::string(platform::accessibility::trustedCheckOptionPrompt), false}});
    EXPECT_EQ(trusted, AXIsProcessTrusted() != 0);
}

TEST(MacLoginItem, ReadsTheStatusTheSystemReports) {
    const auto status = platform::servicemanagement::AppService::mainApp()->status();
    EXPECT_EQ(static_cast<long>(status), static_cast<long>(SMAppService.mainAppService.status));
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(MacBundle, IsTheBuiltBundleWithItsInfoAndCatalogs) {
    auto& bundle = platform::foundation::Bundle::main();
    EXPECT_EQ(bundle.bundlePath().extension(), ".app");
    const auto info = bundle.infoDictionary();
    ASSERT_TRUE(info.has_value());
    ASSERT_NE(info->string("CFBundleIdentifier"), nullptr);
    EXPECT_EQ(*info->string("CFBundleIdentifier"), "app.skelvane.Skelvane");
    EXPECT_TRUE(bundle.pathForResource("AppIcon", ".icns").has_value());

    const auto catalogPath = bundle.pathForResource("de", ".mo");
    ASSERT_TRUE(catalogPath.has_value());
    const std::string bytes = readFile(*catalogPath);
    auto catalog =
        platform::foundation::Catalog::parse(std::as_bytes(std::span(bytes.data(), bytes.size())));
    ASSERT_TRUE(catalog.ok());
    ASSERT_NE(catalog.value().lookup("Quit"), nullptr);
    EXPECT_EQ(*catalog.value().lookup("Quit"), "Beenden");

    // The system picks among the localizations the bundle declares.
    const std::string language = platform::foundation::preferredLanguage();
    EXPECT_TRUE(language == "en" || language == "de") << language;
    EXPECT_EQ(bundle.localizedString("Quit"), language == "de" ? "Beenden" : "Quit");
}

}  // namespace
