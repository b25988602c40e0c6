/*
 * Fixes the strings that tell one ad request from another. A caller passes one along with its
 * request, as the offer popup does with close_offer; for a collapsible banner AdsManager keeps it
 * in the banner and hands it on when the ad reports revenue. The constants are grouped by the kind
 * of ad they ask for, but the grouping is a convention: they share one type, so the compiler
 * accepts a string from any group for any request.
 */
#pragma once
// Every spot in the game that asks for an advertisement. The strings also name analytics events
// ("inter_" / "reward_" + placement), so they never change once shipped, typos included.
namespace ws {

// Holds static constants and no state, so there is nothing to create. As constexpr members they
// are implicitly inline, and several source files can include them without a separate definition.
struct AdPlacements {
    // App-open and banner.
    static constexpr const char* Placement_AppOpenAppOpen = "app_open";
    static constexpr const char* Placement_AppOpenAppPaused = "app_paused";
    static constexpr const char* Placement_BannerAdmobAdaptive = "admob_adaptive";

    // Rewarded.
    static constexpr const char* Placement_WoodturningSpecialOffer = "woodturning_special_offer";
    static constexpr const char* Placement_TryWoodlaser = "try_woodlaser";
    static constexpr const char* Placement_UnlockColor = "unlock_color";
    // Starts with the whole of unlock_color, so a search for the reward_unlock_color event has to
    // match the full name to keep the two apart.
    static constexpr const char* Placement_UnlockColorPicker = "unlock_color_picker";
    static constexpr const char* Placement_UnlockPattern = "unlock_pattern";
    static constexpr const char* Placement_UnlockDecal = "unlock_decal";
    static constexpr const char* Placement_UnlockSponge = "unlock_sponge";
    static constexpr const char* Placement_UnlockChisel = "unlock_chisel";
    static constexpr const char* Placement_UnlockLog = "unlock_log";
    static constexpr const char* Placement_UnlockTable = "unlock_table";
    static constexpr const char* Placement_UnlockWood = "unlock_wood";
    static constexpr const char* Placement_UnlockLaser = "unlock_laser";
    static constexpr const char* Placement_NextDay = "next_day";
    static constexpr const char* Placement_X2DailyBonus = "x2_dailybonus";
    // The rewarded retry; collection_retry below is for an interstitial, so their events are
    // reward_retry and inter_collection_retry.
    static constexpr const char* Placement_Retry = "retry";
    static constexpr const char* Placement_Mulbar = "mulbar";
    static constexpr const char* Placement_GetMoreCoins = "get_more_coins";
    // A C++ name can't begin with a digit, hence Three here and 3 in the string.
    static constexpr const char* Placement_ThreeMoreChest = "3more_chest";

    // Interstitials followed by a collapsible banner (AdsManagerExt). The first two ask for the
    // banner on close only, the rest on close and on failure.
    static constexpr const char* Placement_StartWoodturning = "start_woodturning";
    static constexpr const char* Placement_StartWoodlaser = "start_woodlaser";
    static constexpr const char* Placement_CloseDailyBonus = "close_dailybonus";
    static constexpr const char* Placement_CloseSettings = "close_settings";
    static constexpr const char* Placement_CloseShop = "close_shop";
    // WoodturningOfferView::Hide uses it for two requests: below the configured level for a banner
    // alone, from that level on for an interstitial with a banner.
    static constexpr const char* Placement_CloseOffer = "close_offer";
    static constexpr const char* Placement_CloseCollection = "close_collection";
    static constexpr const char* Placement_SelectChisel = "select_chisel";
    static constexpr const char* Placement_SelectColor = "select_color";
    static constexpr const char* Placement_WoodturningCutDone = "woodturning_cut_done";
    static constexpr const char* Placement_WoodturningSpongeDone = "woodturning_sponge_done";
    static constexpr const char* Placement_WoodturningSprayDone = "woodturning_spray_done";
    static constexpr const char* Placement_WoodturningPatternDone = "woodturning_pattern_done";
    static constexpr const char* Placement_WoodturningCutReset = "woodturning_cut_reset";
    static constexpr const char* Placement_WoodturningSpongeReset = "woodturning_sponge_reset";
    static constexpr const char* Placement_WoodturningSprayReset = "woodturning_spray_reset";
    // The value reads patter, and the event is inter_woodturning_patter_reset; other letters would
    // start a second event.
    static constexpr const char* Placement_WoodturningPatternReset = "woodturning_patter_reset";
    // The decal step has a reset placement but no done one, unlike the four woodturning steps
    // above.
    static constexpr const char* Placement_WoodturningDecalReset = "woodturning_decal_reset";
    static constexpr const char* Placement_WoodcarveCutDone = "woodcarve_cut_done";
    static constexpr const char* Placement_WoodcarveCutReset = "woodcarve_cut_reset";
    static constexpr const char* Placement_WoodcarveCleanDone = "woodcarve_clean_done";
    static constexpr const char* Placement_WoodcarveCleanReset = "woodcarve_clean_reset";
    static constexpr const char* Placement_WoodlaserCutDone = "woodlaser_cut_done";
    static constexpr const char* Placement_WoodlaserCutReset = "woodlaser_cut_reset";
    // Ends in finish where the cut steps end in done, so a filter on _done misses it.
    static constexpr const char* Placement_WoodlaserSprayPaperFinish = "woodlaser_spray_paper_finish";
    static constexpr const char* Placement_WoodlaserSprayPaperReset = "woodlaser_spray_paper_reset";

    // Plain interstitials; the completion screen also asks with its mode + "_continue".
    static constexpr const char* Placement_StartWoodcarve = "start_woodcarve";
    static constexpr const char* Placement_CollectionRetry = "collection_retry";
    // Appended to the completion screen's mode, so it is a piece of a placement, not one to pass
    // alone; the leading underscore is the separator.
    static constexpr const char* Placement_ContinueSuffix = "_continue";

    // Collapsible banners alone (the close_* ones above serve here too).
    static constexpr const char* Placement_NextStep = "next_step";
    static constexpr const char* Placement_ResetStep = "reset_step";
    static constexpr const char* Placement_AppOpenClosed = "app_open_closed";

    // Native ads preloaded for the chisel panel.
    static constexpr const char* NativeKey_Chisel1 = "chisel_1";
    static constexpr const char* NativeKey_Chisel2 = "chisel_2";
    static constexpr const char* NativeKey_Chisel3 = "chisel_3";
};

}  // namespace ws
