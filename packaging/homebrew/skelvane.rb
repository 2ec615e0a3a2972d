# The Homebrew cask a release submits. The release step (packaging/homebrew/fill-cask.sh) writes
# the released version, the checksum of that release's Skelvane.zip and the repository that
# publishes it in place of the placeholders below; this file itself is never submitted as it is.
cask "skelvane" do
  version "@VERSION@"
  sha256 "@SHA256@"

  url "@REPOSITORY@/releases/download/v#{version}/Skelvane.zip"
  name "Skelvane"
  desc "Menu-bar utility that moves files in Finder by cut and paste"
  homepage "@REPOSITORY@"

  depends_on macos: ">= :tahoe"

  app "Skelvane.app"

  uninstall quit: "app.skelvane.Skelvane"

  zap trash: [
    "~/Library/Preferences/app.skelvane.Skelvane.plist",
  ]
end
