// One picture of every screen, drawn by the replay tool from the real game and
// kept in the build folder under artefacts/draw/ for a reviewer to look at.
// Each picture is checked for a piece of a picture file that its scene draws
// where nothing else covers it, so that a picture of the wrong scene, or of a
// scene drawn from the wrong place of its atlas, does not pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "test_support.h"

namespace {

const std::string ARTEFACTS = std::string(VELMORA_BUILD_DIR) + "/artefacts/draw";

// The tool's standard output, empty when it failed.
std::string RunReplay(const std::string& args) {
  test_support::ToolRun run = test_support::RunFromBuildDir(VELMORA_REPLAY_EXE, args, true);
  return run.status == 0 ? run.out : "";
}

// The NAME=VALUE words of the tool's dump lines.
std::map<std::string, std::string> DumpedValues(const std::string& text) {
  std::istringstream out(text);
  std::map<std::string, std::string> values;
  std::string word;
  while (out >> word) {
    std::size_t eq = word.find('=');
    if (eq != std::string::npos) values[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return values;
}

// Picture handles as the game loaded them, by table entry.
std::map<std::string, std::string> DumpHandles(const std::vector<std::string>& entries) {
  std::string list;
  for (const std::string& e : entries) list += (list.empty() ? "" : ",") + e;
  return DumpedValues(RunReplay("--frames 1 --dump 1:" + list));
}

struct Shot {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgb;  // rows top to bottom
};

std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The tool writes 8-bit RGB with stored (uncompressed) deflate blocks and no
// row filters; anything else reads as an empty shot.
Shot ReadShot(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Shot shot;
  std::vector<std::uint8_t> z;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    std::uint32_t len = Be32(file, at);
    std::string type(file.begin() + at + 4, file.begin() + at + 8);
    if (at + 12 + len > file.size()) return {};
    if (type == "IHDR") {
      shot.w = static_cast<int>(Be32(file, at + 8));
      shot.h = static_cast<int>(Be32(file, at + 12));
      if (file[at + 16] != 8 || file[at + 17] != 2) return {};
    } else if (type == "IDAT") {
      z.insert(z.end(), file.begin() + at + 8, file.begin() + at + 8 + len);
    }
    at += 12 + len;
  }
  std::vector<std::uint8_t> raw;
  for (std::size_t at = 2; at + 5 <= z.size();) {
    bool last = z[at] & 1;
    if ((z[at] >> 1) != 0) return {};
    std::size_t len = z[at + 1] | z[at + 2] << 8;
    if (at + 5 + len > z.size()) return {};
    raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
    at += 5 + len;
    if (last) break;
  }
  std::size_t stride = static_cast<std::size_t>(shot.w) * 3 + 1;
  if (shot.w <= 0 || shot.h <= 0 || raw.size() != stride * shot.h) return {};
  for (int y = 0; y < shot.h; ++y) {
    if (raw[y * stride] != 0) return {};
    shot.rgb.insert(shot.rgb.end(), raw.begin() + y * stride + 1, raw.begin() + (y + 1) * stride);
  }
  return shot;
}

// Part (sx, sy) w x h of a picture file, drawn by the scene with its top left
// corner at screen (x, y) and left uncovered there. For a piece of the ground
// layer sx and sy are counted from the camera and the scroll of the pass.
struct Piece {
  const char* file;
  int sx, sy, w, h, x, y;
  bool onGround = false;
};

// Every pixel of the piece that the picture does not key out (magenta) must
// be in the shot as it is in the file.
void ExpectPieceInShot(const Shot& shot, Piece piece, std::map<std::string, std::string> dumped) {
  SCOPED_TRACE(piece.file);
  ASSERT_TRUE(piece.x >= 0 && piece.y >= 0 && piece.x + piece.w <= shot.w && piece.y + piece.h <= shot.h);
  if (piece.onGround) {
    ASSERT_TRUE(dumped.count("cameraX") && dumped.count("bgScrollY[0]")) << "the tool did not report the scroll";
    piece.sx += static_cast<int>(std::stod(dumped["cameraX"]));
    piece.sy += static_cast<int>(std::stod(dumped["bgScrollY[0]"]));
  }
  int picture = LoadSoftImage(piece.file);
  ASSERT_GT(picture, 0);
  int compared = 0, wrong = 0;
  std::ostringstream first;
  for (int dy = 0; dy < piece.h; ++dy) {
    for (int dx = 0; dx < piece.w; ++dx) {
      int r = 0, g = 0, b = 0;
      ASSERT_EQ(ReadSoftImagePixel(picture, piece.sx + dx, piece.sy + dy, &r, &g, &b, nullptr), 0);
      if (r == 255 && g == 0 && b == 255) continue;
      int x = piece.x + dx, y = piece.y + dy;
      const std::uint8_t* got = &shot.rgb[(static_cast<std::size_t>(y) * shot.w + x) * 3];
      ++compared;
      if (got[0] == r && got[1] == g && got[2] == b) continue;
      if (wrong++ == 0) {
        first << "first at screen " << x << "," << y << ": " << +got[0] << "," << +got[1] << "," << +got[2]
              << " for " << r << "," << g << "," << b;
      }
    }
  }
  ReleaseSoftImage(picture);
  // A piece that is mostly keyed out would prove little.
  EXPECT_GE(compared, piece.w * piece.h / 10) << "pixels compared";
  EXPECT_EQ(wrong, 0) << "of " << compared << " pixels; " << first.str();
}

struct Screen {
  const char* name;
  std::string sets;
  int pass;
  std::vector<Piece> pieces;
};

std::string Sets(const std::vector<std::string>& assignments, int pass = 1) {
  std::string args;
  for (const std::string& a : assignments) args += " --set " + std::to_string(pass) + ":" + a;
  return args;
}

// A live pool object of the kind at full size and opacity (the pool starts all
// zero), with a long life.
void AddObject(std::vector<std::string>& s, int slot, int kind, double x, double y, const std::string& image) {
  std::string at = "[";
  at += std::to_string(slot);
  at += "]=";
  s.push_back("objAge" + at + "10");
  s.push_back("objLife" + at + "1000");
  s.push_back("objKind" + at + std::to_string(kind));
  s.push_back("objX" + at + std::to_string(x));
  s.push_back("objY" + at + std::to_string(y));
  s.push_back("objScale" + at + "1");
  s.push_back("objAlpha" + at + "255");
  s.push_back("objImage" + at + image);
}

// A play frame with ground and flying enemies, their shadows, bullets, an
// explosion, a ship with its option and flame, the boss bar and the HUD. The
// play frame runs from pass 1; the objects are placed on the pass of the
// picture, so that they have made one step when it is drawn.
std::string PlayFrameSets(std::map<std::string, std::string>& h, int shotPass) {
  std::vector<std::string> scene = {
      "gameScene=3", "fieldLeft=140", "cameraX=50", "playMode=1", "bgLayerOn[1]=1", "bgAlpha[1]=255", "bgScrollY[1]=0",
      "playerActive[0]=1", "shipVisible[0]=1", "thrusterOn[0]=1", "playerX[0]=200", "playerY[0]=400",
      "shipScale[0]=1", "playerImage[0]=" + h["shipImages[0][0]"], "optionImage[0]=" + h["optionImages[0][0][0]"],
      "playerLives[0]=3",
      "bombStock[0]=2", "itemGauge[0]=23", "playerScore[0]=123450", "showLives[0]=1", "showPowerGauge[0]=1",
      "bossGauge=260", "bossHp=42000", "bossHpMax=60000", "showStageLabel=0", "showDifficulty=0",
  };
  std::vector<std::string> s = {"playerPaused[0]=1", "optionX[0]=168", "optionY[0]=428"};
  for (int i = 0; i < 6; ++i) {
    AddObject(s, 510 + i, 7, 110 + 52 * i, 90 + (i % 2) * 50, h["kindImages[7][0]"]);
    s.push_back("objShadow[" + std::to_string(510 + i) + "]=60");
  }
  s.push_back("objHitFlash[512]=2");
  for (int i = 0; i < 3; ++i) AddObject(s, 150 + i, 10, 150 + 90 * i, 260, h["kindImages[10][0]"]);
  for (int i = 0; i < 24; ++i) {
    AddObject(s, 1200 + i, i % 2 ? 2 : 12, 120 + 10 * i, 180 + (i % 6) * 14,
              h[i % 2 ? "bulletImages[2][0]" : "bulletImages[12][1]"]);
    s.push_back("objAngle[" + std::to_string(1200 + i) + "]=" + std::to_string(15 * i));
  }
  AddObject(s, 600, 0, 300, 330, h["explosionImages[0][3]"]);
  s.push_back("objFrame[600]=3");
  return Sets(scene) + Sets(s, shotPass);
}

// A ranking of the current difficulty (2) with names and both ship types.
std::string RankingSets() {
  std::vector<std::string> s;
  for (int place = 0; place < 10; ++place) {
    std::string at = "[";
    at += std::to_string(20 + place);
    at += "]=";
    s.push_back("hiscoreScore" + at + std::to_string(500000 - 45000 * place));
    s.push_back("hiscoreShip" + at + std::to_string(place % 2));
    s.push_back("hiscoreOption" + at + std::to_string(place % 3));
    s.push_back("hiscoreInitial1" + at + std::to_string(1 + (place * 7) % 26));
    s.push_back("hiscoreInitial2" + at + std::to_string(1 + (place * 11 + 4) % 26));
    s.push_back("hiscoreInitial3" + at + std::to_string(1 + (place * 5 + 9) % 26));
  }
  return Sets(s);
}

TEST(DrawScreens, OnePicturePerScreen) {
  std::map<std::string, std::string> h =
      DumpHandles({"shipImages[0][0]", "optionImages[0][0][0]", "kindImages[7][0]",
                   "kindImages[10][0]", "bulletImages[2][0]", "bulletImages[12][1]", "explosionImages[0][3]"});
  ASSERT_EQ(h.size(), 7u) << "the tool did not report the picture handles";
  const std::string quiet = Sets({"fieldLeft=140", "showHiScore=1", "showDifficulty=1", "showStageLabel=1"});
  // Title: the bottom of its picture, below the ranking. Select: each player's
  // portrait of the ship chosen. Play: the stage-1 ground between the
  // overlays, the objects and the ship. Game over: its strip. Name entry: the
  // lit place and the lit initial of the row being named.
  const Screen screens[] = {
      {"title", quiet + RankingSets() + Sets({"sceneFrame=700", "showPlayerLabel[0]=1", "showPlayerLabel[1]=1"}), 10,
       {{"dat/t.bmp", 0, 372, 360, 108, 140, 372}}},
      {"select",
       // After the scene's own set-up: player 1 ready, player 2 choosing an option.
       Sets({"gameScene=2", "fieldLeft=140", "credits=2", "playerActive[0]=1", "playerActive[1]=1",
             "playerShip[1]=1"}) +
           Sets({"selectStep[0]=2", "optionMode[0]=1", "selectStep[1]=1", "optionMode[1]=2"}, 5),
       10,
       {{"dat/psel.bmp", 0, 120, 180, 216, 140, 120}, {"dat/psel.bmp", 180, 120, 180, 216, 320, 120}}},
      {"play", PlayFrameSets(h, 70), 70, {{"dat/9001.bmp", 0, 310, 210, 60, 140, 310, true}}},
      {"game_over", quiet + Sets({"gameScene=4", "playerScore[0]=123450", "showPlayerLabel[0]=1"}), 10,
       {{"dat/f.bmp", 0, 312, 360, 24, 140, 216}}},
      {"name_entry",
       quiet + RankingSets() + Sets({"gameScene=5", "sceneFrame=3000", "newHiscorePlace=2", "selectStep[0]=1"}), 10,
       {{"dat/f.bmp", 36, 120, 12, 24, 164, 168}, {"dat/f.bmp", 12, 72, 12, 24, 212, 168}}},
  };
  std::filesystem::create_directories(ARTEFACTS);
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    std::string png = ARTEFACTS + "/" + screen.name + ".png";
    std::filesystem::remove(png);
    std::string pass = std::to_string(screen.pass);
    std::map<std::string, std::string> dumped = DumpedValues(
        RunReplay("--frames " + pass + screen.sets + " --dump " + pass + ":cameraX,bgScrollY[0] --shot " + pass +
                  ":'" + png + "'"));
    if (!std::filesystem::exists(png)) {
      ADD_FAILURE() << "no picture";
      continue;
    }
    Shot shot = ReadShot(png);
    EXPECT_EQ(shot.w, 640);
    EXPECT_EQ(shot.h, 480);
    for (const Piece& piece : screen.pieces) ExpectPieceInShot(shot, piece, dumped);
  }
}

}  // namespace
