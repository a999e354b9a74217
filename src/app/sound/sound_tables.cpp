/*
 * Maps the sound numbers the game asks for to file names, and ranks the arcade effects by loudness
 * and by urgency. A sound's number is its position in its name table, so an entry put in or taken
 * out shifts each later sound, and the numbers written in the switches below and in the sound code
 * would then mean other files. For a requested arcade effect, the name tells whether there is
 * anything to play, the slot chooses between playing at once and waiting for the end of the frame,
 * and the loudness scales the volume of the play.
 */
#include "app/sound/sound_tables.h"

// Effect names by number; null where the number has no sound. Arcade effects
// are "wav/NAME.ogg", menu sounds "snd2/NAME.ogg".
const char* const kEffectNames[kEffectCount] = {
    // copy 2
    "2_ucredit", "2_uawa22", "2_uinitfinish22", "2_uinitial22", "2_umoles22", "2_uprazma22",
    "2_urazer122", "2_urazer222", "2_urazer2b22", "2_usiren222", "2_utakia22", "2_utakib22",
    "2_utame_ok2", "2_utamelevel22", "2_utype22", "2_tbakhat01", "2_tbakhat02", "2_tbakhat03",
    "2_tbakhat04", "2_tbakhat05", "2_tbakhat06", "2_uinitial22", "2_ygtre2", "2_ygtra2", "2_ygtrdis3",
    "2_ygtrf3", "2_ygtra3", "2_ygtrc4", "2_ygtrf4", "2_yleadgf4", "2_yleadgc5", "2_yleadgg5",
    "2_yleadgd6", "2_yleadga6", "2_ysynthc", "2_xbd", "2_xsd", "2_xtom", "2_xcc", "2_xoh", "2_xch",
    "2_shoot1_ch", "2_shoot2_ch", "2_bakhat01", "2_bakhat02", "2_bakhat03", "2_bakhat04", "2_bakhat05",
    "2_bakhat06", "2_bakhat07", "2_bakhat08", "2_bakhat09", "2_bakhat10", "2_bakhat11", "2_bakhat12",
    "2_bomb1a", "2_bomb2a", "2_bomb2b", "2_bomb3", "2_bomb4", "2_bomb5a", "2_bomb5b", "2_bomb6a",
    "2_bomb6b", "2_bomb6c", "2_bomb1b", "2_bomb1c", "2_shoot_ok_ch", "2_shoot_ng_ch", "2_vmiso_on",
    "2_p_down", "2_p_up", "2_bomb2b", "2_bomb2b", "2_bomb2b", "2_bomb4", "2_bomb4", "2_bomb4",
    "2_sub_1", "2_sub_2", "2_sub_3", "2_sub_4", "2_sub_5", "2_sub_6", "2_motion09", "2_motion09",
    "2_motion05", "2_motion07", "2_motion01", "2_motion02", "2_motion03", "2_motion04", "2_motion05",
    "2_motion06", "2_motion07", "2_motion08", "2_motion09", "2_motion10", "2_motion11", "2_vengine2",
    "2_vengine", "2_wsilen", "2_wextend", "2_wgold", "2_wgold2", "2_motion04", nullptr, "2_wbomb",
    "2_tame_ok", "2_opt_g", "2_opt_b", "2_wdead", "2_wcredit", "2_wdatch", "2_opt_2", "2_opt_f",
    "2_ycatapi", "2_ywater", "2_yair", "2_yglass", "2_yheavy", "2_ytrain", "2_ytrain", "2_ytrain",
    "2_ybossray", "2_sub_6", "2_zboss1", "2_zboss2", "2_zboss3", "2_zboss4", "2_zboss5", nullptr,
    "2_zwaters", "2_zdenki", "2_zhyun", "2_zbakhat1", "2_zbakhat2", "2_zbomb3b", "2_zbang", "2_zbang2",
    "2_zbakhat3", "2_zbang", "2_zbang", "2_zbang2", "2_zbang2", "2_uinitial22", "2_urazer122",
    "2_urazer222", "2_urazer2b22", "2_urazer222", "2_urazer2b22", "2_bomb1a", "2_tbakhat01",
    "2_utame_ok2", "2_utame_ok2", "2_utamelevel22", "2_utamelevel22", "2_wsilen", "2_bomb2a",
    "2_bomb2a", "2_bomb2a", "2_bomb2a", "2_bomb1a", "2_bomb1a", "2_bomb1a", "2_vmiso_on",
    // copy 3
    "3_coin00", "3_shotomr05_1", "3_shoot3c", "3_shoot00041", "3_shotomr07", "3_shoot6",
    "3_sfa18lv1&lv2", "3_shotomr05_1", "3_shoot3c", "3_shoot00041", "3_shotomr07", "3_shoot6",
    "3_sfa18lv3", "3_shotomr05_2", "3_shoot4c", "3_shoot00044", "3_shoto001", "3_shoot5b", "3_sfa18lv4",
    "3_shotomr05_3", "3_shoot4e2", "3_shoot00044", "3_shotomr06", "3_shoot5c", "3_vbomb11", "3_vbomb12",
    "3_bakhat07", "3_vbomb2", "3_vbomb2", "3_jmine03", "3_vbomb42", "3_vbomb41", "3_vbomb43",
    "3_vbomb43", "3_vbomb43", "3_vbomb5a", "3_vbomb5b", "3_vbomb5c", "3_xysumsield", "3_vbomb62",
    "3_vbomb63", "3_zdt1", "3_vbomb63", "3_tbakhat06", "3_sfa18lv1&lv2", "3_wcursor", "3_wdepatur",
    "3_wjet04", "3_zgtg31_e5", "3_bakhat01", "3_bakhat02", "3_tbakhat01", "3_tbakhat02", "3_tbakhat03",
    "3_tbakhat04", "3_bakhat07", "3_bakhat08", "3_bakhat09", "3_bakhat10", "3_bakhat11", "3_bakhat12",
    "3_shoot_ok", "3_shoot_ng", "3_tame1_1", "3_tame1_2", "3_tame1_3", "3_tame1m", "3_tame2&4",
    "3_tame2", "3_tame2", "3_tame2", "3_tame31", "3_tame32", "3_tame33", "3_tame33", "3_tame2&4",
    "3_tame41", "3_tame41", "3_tame41", "3_usubshot5m", "3_usubshot5m", "3_usubshot5m", "3_tame6a",
    "3_tame6b", "3_tame61", "3_zdbd1", "3_tame62", "3_zdbd1", "3_tame63", "3_zdbd1", "3_usubshot1",
    "3_shoot1", "3_usubshot2", "3_usubshot2m", "3_usubshot33", "3_usubshot34", "3_shoot2", "3_tame1_1",
    "3_tame1_2", "3_usubshot5", "3_usubshot5m", "3_usubshot6", "3_wtameok", "3_wtamekanryo",
    "3_wtitle01", "3_wcore", "3_jheli", "3_zbang", "3_motion01", "3_jbarnia01", "3_jjaw01", "3_jroll01",
    "3_motion11", "3_zdbd1", "3_zdbd1", "3_jeleveator02", "3_jeleveator03", "3_zdbd1", "3_jmine03",
    "3_motion02", "3_jalighting01", "3_motion04", "3_jeleveator01", "3_jeleveator02", "3_jeleveator03",
    "3_jkyura01", "3_jheli", "3_jkyura01", "3_zbang", "3_motion02", "3_jbarnia01", "3_jjaw01",
    "3_motion10", "3_zdbd1", "3_motion04", "3_motion04", "3_motion01", "3_motion10", "3_yair",
    "3_motion01", "3_jbarnia01", "3_motion11", "3_jkama01", "3_motion07", "3_motion01", "3_tame1_1",
    "3_motion07", "3_jdosyun01", "3_jphptpsphere", "3_motion11", "3_jeleveator02", "3_jstrating021",
    "3_zbang2", "3_motion07", "3_jcontainer021", "3_jdischarge", "3_motion07", "3_xubeam_8va",
    "3_motion01", "3_xubeam_8va", "3_jdosyun01", "3_motion01", "3_motion01", "3_motion01", "3_beam02",
    "3_motion11", "3_jwarp", "3_jwarpstart", "3_jkimyou2", "3_jwarpend", "3_motion11", "3_jkimyou2",
    "3_jwarpend", "3_jkimyou", "3_jpulse", "3_jumeki", "3_j3rdstyle_a", "3_j3rdstyle_b",
    "3_jshiniumeki00", "3_vbomb42", "3_vbomb41", "3_vbomb41", "3_motion09", "3_motion09", "3_motion05",
    "3_motion07", "3_motion01", "3_motion02", "3_motion03", "3_motion04", "3_motion05", "3_motion06",
    "3_motion07", "3_motion08", "3_motion09", "3_motion10", "3_motion11", "3_wbomb", "3_wdatch",
    "3_wdead", "3_p_down", "3_p_up", "3_zbakhat1", "3_zbakhat2", "3_zbomb3b", "3_zbang", "3_zbang2",
    "3_zbakhat3", "3_zbang", "3_zbang", "3_zbang2", "3_zbang2", "3_zboss1", "3_zboss2", "3_zboss3",
    "3_zboss4", "3_tbakhat05", "3_tbakhat06", "3_medal", "3_xubeam_8va", "3_xubeam_8va", "3_xubeam_8va",
    "3_xubeam_8va", "3_xubeam_8va", "3_xysumspark_8va", "3_xynightmare", "3_xysumshot", "3_xysumsield",
    "3_xudcutter", "3_xzminirazer_11_8", "3_xzminirazer_11_8", "3_extend01", "3_name_a", "3_wcredit",
    "3_motion01", "3_wjet04", "3_tame32", "3_tame33", "3_tame32", "3_tame33", "3_tame32", "3_tame33",
    "3_beam02", "3_kakiiin", "3_medal2", "3_medal2", "3_medal2", "3_medal2", "3_medal2", "3_medal2",
    "3_medal2", "3_medal2", "3_medal2", "3_medal2", "3_jeleveator01", "3_jeleveator02",
    "3_jeleveator03", "3_jeleveator03", "3_jeleveator03", "3_jeleveator03", "3_jeleveator03",
    "3_jeleveator02", "3_jeleveator01", "3_kakiiin", "3_wcredit", "3_extend01", "3_xysumspark_8va",
    "3_xynightmare", "3_xysumshot", "3_xysumsield", "3_xudcutter", "3_xzminirazer_11_8", "3_motion07",
    "3_j3rdstyle_a", "3_j3rdstyle_b", "3_jshiniumeki00", "3_motion09", "3_motion09", "3_motion01",
    "3_motion02", "3_motion03", "3_motion04", "3_motion05", "3_motion06", "3_motion07", "3_motion08",
    "3_motion09", "3_motion10", "3_motion11", "3_motion05", "3_cla",
    // copy 4
    "4_t02", "4_a02_3", "4_a03a", "4_a03b", "4_a03c", "4_a03d", "4_a04", "4_a05a", "4_a05b_2",
    "4_a05c_2", "4_a06a_2", "4_a06b", "4_b01b_2", "4_b02_2", "4_b03", "4_b04_2", "4_b05a_2", "4_b05b_2",
    "4_b06b", "4_c01", "4_c02b_2", "4_c02c", "4_c03a", "4_c03b", nullptr, "4_c05a", "4_c05b", "4_c06a",
    "4_d01", "4_d02a", "4_d02b_2", "4_d02c_2", "4_d03", "4_d04", "4_d05a_2", "4_d05b_2", "4_d06a_2",
    "4_d06b_2", "4_d06c", "4_e01b_2", nullptr, nullptr, nullptr, "4_e04a", "4_e04b", "4_e05a_2",
    "4_e05b", "4_e05c", "4_e05d", "4_e06b", "4_f01_2", "4_f02a_2", "4_f03a_2", "4_f03a", "4_f03ba",
    "4_f03bb", "4_f03ca", "4_f04_3", "4_f05a_2", "4_f05b_2", "4_f06a", "4_f06b_2", "4_r01_4", "4_r02_2",
    "4_r03_3", "4_bakhat01", "4_bakhat02", "4_bakhat03", "4_bakhat04", "4_bakhat05", "4_bakhat06",
    "4_bakhat07", "4_bakhat08", "4_bakhat09", "4_bakhat10", "4_bakhat11", "4_bakhat12", "4_bakhat13",
    "4_bakhat14", "4_bakhat15", "4_bakhat16", "4_bakhat17", "4_bakhat18", "4_ybang", "4_ycursol",
    "4_yrock_1", "4_ibomb", "4_icoin", "4_icoin", "4_pbakhat", "4_pbulle_y", "4_pdatch", "4_ptameok",
    "4_qshoot1", "4_qshoot1s", "4_vswing5", "4_qshoot2s", "4_qshoot3", "4_qshoot3s", "4_qshoot3sm",
    "4_qshoot4", "4_qshoot4s", "4_qshoot5", "4_qshoot5s", "4_qshoot6", "4_qshoot6s", "4_qtame1",
    "4_qtame1m", "4_qtame2", "4_qtame2m", "4_qtame3", "4_qtame3ma", "4_qtame3mb", "4_qtame4",
    "4_qtame4m", "4_qtame5", nullptr, "4_qtame6a", "4_qtame6b", "4_qtame6m", "4_qbomb1", "4_qbomb2",
    "4_qbomb2", "4_qbomb3a", "4_qbomb4", "4_qbomb4", "4_qbomb4", "4_qbomb3b", "4_qbomb6", "4_qsekkin1",
    "4_qsekkin1m", nullptr, "4_qsekkin2m", nullptr, "4_qsekkin3m", nullptr, "4_qsekkin4m", nullptr,
    "4_qsekkin6m", "4_qsekkin6", "4_u034", "4_u058_reverse_8", "4_u063", "4_ubeam_8va", "4_udcutter",
    "4_ukanden", "4_umotion01", "4_umotion09", "4_umotion10", "4_umotion11", "4_upiston", "4_urobo2",
    "4_urobo3", "4_urobo4", "4_urobo5", "4_urobo5b", "4_urobo8", "4_urobo9", "4_utekithunder",
    "4_uvcatapa", "4_uvengine", "4_uvengine2", "4_uvfoot", "4_ux016", "4_uyair", "4_uyglass",
    "4_uyheavy", "4_uysumshot", "4_uysumsield", "4_uysumspark_8va", "4_uythunder", "4_uzbang2_24",
    "4_uzboss3_22", "4_uzdbakhat_8va", "4_uzfoot_8va", "4_uzkanadarai", "4_uzrimon", "4_uzrock_8va",
    "4_ycursol", "4_yrock_1", "4_a01", "4_vbakhat", "4_vswing1", "4_vswing2", "4_vswing3", "4_vswing4",
    "4_vswing5", "4_vswing6", "4_vswing7", "4_vswing8", "4_yextend", "4_ysub_5", "4_yzboss1",
    "4_yzboss2", "4_yzboss4", "4_xbell", "4_umotion10", "4_qbomb1", "4_qbomb1", "4_qbomb2", "4_urobo5b",
    "4_urobo5b", "4_urobo5b", "4_ubeam_8va", "4_ubeam_8va", "4_ubeam_8va", "4_u058_reverse_8",
    "4_u058_reverse_8", "4_u058_reverse_8", "4_urobo5b", "4_urobo5b", "4_urobo5b", "4_ycursol",
    "4_umotion01", "4_umotion01", "4_umotion01", "4_umotion09", "4_umotion09", "4_umotion09",
    "4_umotion10", "4_umotion10", "4_umotion10", "4_umotion11", "4_umotion11", "4_umotion11",
    "4_urobo5b", "4_urobo5b", "4_urobo5b", "4_urobo5b", "4_urobo5b", "4_vswing1", "4_vswing2",
    "4_vswing3", "4_vswing4", "4_vswing5", "4_vswing6", "4_vswing7", "4_vswing8", "4_vswing1",
    "4_vswing2", "4_vswing3", "4_vswing4", "4_vswing5", "4_vswing6", "4_vswing7", "4_vswing8",
    "4_urobo2", "4_urobo2", "4_urobo2", "4_urobo4", "4_urobo4", "4_urobo4", "4_urobo9", "4_urobo9",
    "4_urobo9", "4_uvfoot", "4_uvfoot", "4_uvfoot", "4_uzrimon", "4_uzrimon", "4_uzrimon", "4_urobo5b",
    "4_urobo5b", "4_ycursol", "4_ycursol", "4_ycursol", "4_uysumshot", "4_uysumsield",
    "4_uysumspark_8va", "4_uysumshot", "4_uysumsield", "4_uysumspark_8va", "4_w001", "4_w002", "4_w003",
    "4_w004", "4_w005", "4_w006", "4_w007", "4_w008", "4_w009", "4_xbd", "4_xsd", "4_xtom", "4_xch",
    "4_xoh", "4_xcc", "4_xbell", "4_x34", "4_xvox", "4_xpf", "4_xsine", "4_xstr", "4_xhit", "4_xpulse",
    "4_xbass", "4_xbrassjv", "4_xbrassjv2", "4_xbrassv2", "4_ychargesign08_228", "4_ymotion03",
    "4_ymotion07", "4_ymotion08", "4_yrobo1", "4_ysumenergyball_8va", "4_yttitle_8_5", "4_yuwingarm",
    "4_zwarp_8", "4_b01b_2", "4_b04_2", "4_b05a_2", "4_b05b_2", "4_b06b", "4_c05b", "4_c06a", "4_e04a",
    "4_e04b", "4_e05b", "4_e05c", "4_e05d", "4_e06b", "4_f03a_2", "4_f03a", "4_f03bb", "4_f04_3",
    "4_f06a", "4_f06b_2", "4_qbomb2", "4_qbomb3a", "4_qbomb2", "4_qbomb3a", "4_w004", "4_w004",
    "4_w004", "4_w004",
    // menu sounds
    "eff_appear", "eff_bestmark", "eff_btn", "eff_doorclose", "eff_dooropen", "eff_factory",
    "eff_flight", "eff_gacha", "eff_gachamark", "eff_gachaready", "eff_get", "eff_luckybox",
    "eff_mainmenubtn", "eff_make", "eff_makeresult", "eff_mapmove", "eff_partnerloof",
    "eff_partnerselect", "eff_radiobtn", "eff_result", "eff_resultgameover", "eff_select", "eff_show",
    "eff_specialmission", "eff_stageclear", "eff_stageselect", "eff_star", "eff_startbtn", "eff_window",
};

// Numbers without music hold an empty string, not null: MusicSet reads the entry's first character
// without a null test, and an empty name makes it stop the current music. The 64 entries have to
// match kMusicCount, since a larger count would fill the tail with nulls. MusicSet builds the path
// from the name, so 9 becomes snd/2_09_boss1.mp3. Numbers may share a file, as 52 to 55 and 59 to
// 61 do, yet NowPlayMusic still tells them apart.
const char* const kMusicNames[kMusicCount] = {
    "",                                                                     // 0
    "2_01_bgm6", "2_02_bgm4", "2_03_bgm7", "2_04_bgm1", "2_05_bgm3", "2_06_bgm2",  // 1..6
    "2_07_bgm5", "2_08_bgm8", "2_09_boss1", "2_10_boss2", "2_11_boss3", "2_12_clr",  // 7..12
    "", "", "",                                                             // 13..15
    "1_title",                                                              // 16
    "",                                                                     // 17
    "3_01_bgm0", "3_02_bgm1", "3_03_bgm2", "3_04_bgm3", "3_05_bgm4",        // 18..22
    "3_06_boss2", "3_07_bgm5", "3_08_bgm7", "3_09_bos1", "3_10_cla",        // 23..27
    "",                                                                     // 28
    "3_12_boss", "3_13_boss3",                                              // 29, 30
    "", "", "", "", "", "", "", "", "", "",                                 // 31..40
    "4_m_bgm1", "4_m_bgm2", "4_m_bgm3", "4_m_boss2", "4_m_bgm5", "4_m_bgm6",  // 41..46
    "4_m_bgm7", "4_m_bgm8", "4_m_boss1", "4_m_bgm4", "4_m_boss3",           // 47..51
    "4_m_clr", "4_m_clr", "4_m_clr", "4_m_clr",                             // 52..55
    "", "", "",                                                             // 56..58
    "4_m_clr", "4_m_clr", "4_m_clr",                                        // 59..61
    "", "",                                                                 // 62, 63
};

// MusicSet asks this before it checks the range of the number, so any int must get an answer; one
// outside the table gets false. On true, MusicSet sets a gameInfo cell to 1 and, in stage parts
// whose word is 1 or 3, leaves the running music alone. A number added here gets both effects.
bool isBossTheme(int music) {
    switch (music) {
        // Listed by number because the file names do not settle it: 23 is 3_06_boss2 and is not in
        // the list. 9 to 11 have names of copy 2, 26, 29 and 30 of copy 3, and 44, 49 and 51 of
        // copy 4.
        case 9: case 10: case 11: case 26: case 29: case 30: case 44: case 49: case 51:
            return true;
        default:
            // The title music, 16, and the stage-clear tune, 12, end here, so the stage part's
            // word does not hold them back.
            return false;
    }
}

// The result is a level out of 140, not a volume: playArcadeEffect divides it by 140, raises that
// to the power 1.6 and multiplies by the volume option. The usual 100 gives 0.714 to the power
// 1.6, about 0.58 of the option's volume; 140 would be full, and a higher level would go past it.
// Menu sounds are played without this level. It belongs to the number, not the file: 3 and 21 are
// both 2_uinitial22, at 95 and 100.
int effectLoudness(int effect) {
    // The quieter and louder sounds; every other one is at 100.
    switch (effect) {
        // 95 / 140 to the power 1.6 is about 0.54, a little under the usual 0.58.
        case 3: return 95;
        // Comes out near 0.40. 41 and 42 are deferred effects, and the level counts in the same
        // way when EffectPost plays them.
        case 41: return 79;
        case 42: return 77;
        // Above the usual level: about 0.71 of the option's volume.
        case 45: return 113;
        // Half of 140, but the power brings it down to about 0.33. 72 to 74 name the same file,
        // 2_bomb2b, and stay at 100.
        case 57: return 70;
        // The quietest of the list, about 0.04, although its slot 0 gives it first choice in
        // EffectPost: rank and loudness are independent.
        case 67: return 20;
        // About 0.13. The other numbers from 78 to 83 share its deferred slot but play at 100.
        case 80: return 40;
        // The loudest, about 0.86, still below full volume.
        case 108: return 127;
        default: return 100;
    }
}

// Slots are ranks, 0 the highest. Effect stores a deferred number in its slot without playing it;
// EffectPost then plays the lowest filled slot, provided no immediate effect sounded in the frame.
// If 41 and 78 come in one frame, they fill slots 1 and 2, 41 plays and 78 is dropped. Numbers
// with the same slot overwrite each other, so after 67 and then 68 only 68 is left. The result
// indexes EffectFramePost, so kDeferredSlots has to be at least 6.
int deferredSlot(int effect) {
    switch (effect) {
        // The shoot_ok and shoot_ng entries of copies 2 and 3, then 4_bakhat04 and 4_bakhat06.
        // 526, between the last two, is not deferred.
        case 67: case 68: case 227: case 228: case 525: case 527:
            return 0;
        // Shares slot 1 with the run 167 to 189 tested below, so in one frame a later request from
        // either group replaces an earlier one.
        case 41: case 42:
            return 1;
        // 4_w001 alone; the numbers after it are immediate.
        case 729:
            return 3;
        case 540:
            return 4;
        // The lowest rank: EffectPost gets to 547 only when slots 0 to 4 are empty.
        case 547:
            return 5;
        default:
            // Other numbers go on to the two runs, which share no number with the cases or with
            // each other, so the order of the tests does not change a result.
            break;
    }
    // Both ends belong to the run: 23 numbers, from 3_shotomr05_1 to 3_shoot5c. 166, 3_coin00,
    // lies just before it and is immediate.
    if (effect >= 167 && effect <= 189) return 1;
    // The entries 2_sub_1 to 2_sub_6. 125 names 2_sub_6 again but lies outside the run, so it is
    // not deferred.
    if (effect >= 78 && effect <= 83) return 2;
    // Tells Effect to play now, if no immediate effect has sounded yet in the frame. Number 0 has
    // to keep this answer, because EffectPost takes a stored 0 as an empty slot and would pass
    // over it.
    return -1;
}
