// Apple: "NSNotification" (documentation/foundation/nsnotification) and "NotificationCenter" /
// NSNotificationCenter (documentation/foundation/notificationcenter).
#pragma once

#include <Foundation/NSDictionary.h>
#include <Foundation/NSOperation.h>
#include <Foundation/NSString.h>

// Apple: "NSNotification.Name" / NSNotificationName
// (documentation/foundation/nsnotification/name-swift.struct).
typedef NSString* NSNotificationName;

@interface NSNotification : NSObject <NSCopying>
// Apple: "name" (documentation/foundation/nsnotification/name-swift.property).
@property(readonly, copy) NSNotificationName name;
// Apple: "object" (documentation/foundation/nsnotification/object).
@property(readonly, retain) id object;
// Apple: "userInfo" (documentation/foundation/nsnotification/userinfo).
@property(readonly, copy) NSDictionary* userInfo;
@end

@interface NSNotificationCenter : NSObject
// Apple: "addObserver(forName:object:queue:using:)"
// (documentation/foundation/notificationcenter/addobserver(forname:object:queue:using:)): the
// returned token keeps the registration; the center holds the block until it is removed.
- (id<NSObject>)addObserverForName:(NSNotificationName)name
                            object:(id)obj
                             queue:(NSOperationQueue*)queue
                        usingBlock:(void (^)(NSNotification* notification))block;
// Apple: "removeObserver(_:)", under "Removing Observers"
// (documentation/foundation/notificationcenter).
- (void)removeObserver:(id)observer;
@end
