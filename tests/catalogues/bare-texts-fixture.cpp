// Read by check-catalogues.sh, never compiled: each line ending in "// bare" must be listed by
// po/find-bare-texts.sh, and no other line.
auto shown = Tr(L"正在读取密码…");
auto spaced = tavlo::Tr( L"刷新");
auto joined = Tr(L"读取失败：") + detail;
auto status = "本机保存的网络已改变，请刷新";  // bare
auto wide = L"（当前连接）";  // bare
auto escaped = L"\u5237\u65b0";  // bare
auto character = L'网';  // bare
auto raw = R"x(二维码)x";  // bare
auto appended = Tr(L"网络名称") + L"：";  // bare
auto plain = "WPA/WPA2";  // 加密方式 (a comment quoting "中文" is no text)
/* "块注释里的中文" */ auto ascii = L"No encryption";
auto other = wxGetTranslation(L"生成");  // bare
