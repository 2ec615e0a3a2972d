// Apple: "Bundle" / NSBundle (documentation/foundation/bundle).
#pragma once

#include <Foundation/NSArray.h>
#include <Foundation/NSDictionary.h>
#include <Foundation/NSString.h>

@interface NSBundle : NSObject
// Apple: "main" (documentation/foundation/bundle/main).
@property(class, readonly, strong) NSBundle* mainBundle;
// Apple: "bundlePath" (documentation/foundation/bundle/bundlepath).
@property(readonly, copy) NSString* bundlePath;
// Apple: "resourcePath" (documentation/foundation/bundle/resourcepath).
@property(readonly, copy) NSString* resourcePath;
// Apple: "localizations" (documentation/foundation/bundle/localizations).
@property(readonly, copy) NSArray<NSString*>* localizations;
// Apple: "preferredLocalizations" (documentation/foundation/bundle/preferredlocalizations).
@property(readonly, copy) NSArray<NSString*>* preferredLocalizations;
// Apple: "preferredLocalizations(from:forPreferences:)"
// (documentation/foundation/bundle/preferredlocalizations(from:forpreferences:)).
+ (NSArray<NSString*>*)preferredLocalizationsFromArray:(NSArray<NSString*>*)localizationsArray
                                        forPreferences:(NSArray<NSString*>*)preferencesArray;
@end
