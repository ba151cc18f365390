// Signs a message with a game id and a secret. The scheme counts texts in 16-bit units, as whoever
// verifies it does; its table and its three fixed characters are the settings that begin with "signing".
#pragma once

#include <string>

namespace RVFramework::AABB {

// Logs the table from which Secret would rebuild `key`, in the form that "signingTable" takes.
void Show(const std::string& key);
// Throws unless the table holds 19 numbers.
std::string Secret();

// Deals both texts, each followed by its length, out to two halves of equal length.
void Interweave(const std::string& s1, const std::string& s2, std::string& t1, std::string& t2);
// In lowercase hexadecimal; every unit outside ASCII counts as "?".
std::string MD5(const std::string& input);
// Each byte plus the key's byte at its place, as a marked decimal number; `src` itself without a key.
std::string Encode(const std::string& src, const std::string& key);

std::string EncodeInterweaved(const std::string& sourceData, const std::string& gid,
                              const std::string& secret);
std::string GetMD5Verify(const std::string& input, const std::string& gid);

}  // namespace RVFramework::AABB
