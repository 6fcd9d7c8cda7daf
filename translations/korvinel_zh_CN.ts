<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>桌面声音设置里这个提示音的名称：拨动一颗算珠时的声音</translatorcomment>
        <translation>拨珠声</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>读屏软件读出的算盘下方数字标签名称；%1 是档的序号，从右边数起（第 1 档是个位）。“档”是珠算课上对算盘竖杆的叫法</translatorcomment>
        <translation>第 %1 档</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>数字标签的说明，读屏软件读出</translatorcomment>
        <translation>从右数第 %1 档的数值</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>画着算盘的整块区域的名称，读屏软件读出</translatorcomment>
        <translation>算盘</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translatorcomment>菜单栏里唯一的菜单。中文程序把访问键写成括号里的拉丁字母</translatorcomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>“文件”菜单项：打开一个新的、清空的算盘（F1）</translatorcomment>
        <translation>新建</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>“文件”菜单项：说再见并关闭程序（F2）</translatorcomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>每档上方小按钮的名称，读屏软件读出；上珠每颗值 5</translatorcomment>
        <translation>第 %1 档上珠</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>每档下方小按钮的名称，读屏软件读出；下珠每颗值 1</translatorcomment>
        <translation>第 %1 档下珠</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>右下方数字框的名称，读屏软件读出；框里是各档数值之和</translatorcomment>
        <translation>总数</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>数字框的说明；“十六进制”要和那个按钮上的字一样</translatorcomment>
        <translation>各档数值的总和。输入一个十进制数，再按“十六进制”，就能看到它的十六进制写法</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>右侧按钮：把每档下面的数字藏起来，让学生只看算珠读数。按钮可放两行短字</translatorcomment>
        <translation>隐藏答案(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>右侧按钮：重新显示每档下面的数字</translatorcomment>
        <translation>显示答案(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>右侧按钮：把各档和数字框改用十六进制显示</translatorcomment>
        <translation>十六进制(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>右侧按钮，在十六进制状态下出现：回到十进制</translatorcomment>
        <translation>十进制(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>小按钮：换一个新的空算盘。“清盘”是珠算课上把所有算珠拨回原位的说法。只放得下一个短词</translatorcomment>
        <translation>清盘(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>小按钮：说再见并关闭程序。只放得下一个短词</translatorcomment>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>数字框上方的小字，说明现在是十进制</translatorcomment>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>数字框上方的小字，说明现在是十六进制</translatorcomment>
        <translation>十六进制</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>浏览器页面上告别框里唯一的按钮</translatorcomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>告别之后浏览器页面上显示的话</translatorcomment>
        <translation>Korvinel 已结束。</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>告别之后浏览器页面上的按钮：打开一个新的算盘</translatorcomment>
        <translation>重新开始</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>中文从左往右写</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>程序关闭前弹出的告别话</translatorcomment>
        <translation>再见！</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>读屏软件读出：这一档的上珠有几颗拨到了横梁边（“靠梁”）。数字保持阿拉伯数字</translatorcomment>
        <translation>
            <numerusform>%n 颗上珠靠梁（共 2 颗）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>读屏软件读出：这一档的下珠有几颗拨到了横梁边</translatorcomment>
        <translation>
            <numerusform>%n 颗下珠靠梁（共 5 颗）</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>算珠按钮的提示（鼠标悬停时显示）；%1 是 5 或 1，%2 是档的序号</translatorcomment>
        <translation>拨动从右数第 %2 档上一颗值 %1 的算珠：先拨向横梁，再拨回</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>按下算珠按钮后读出的一句话：%1 是上面那句“几颗靠梁”，%2 是档的序号，%3 是这一档下面的数字</translatorcomment>
        <translation>%1，第 %2 档：%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>在十六进制状态下按算珠按钮：%1 是那句话，%2 是“十进制”</translatorcomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>按“显示答案”后读出</translatorcomment>
        <translation>答案已显示</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>按“隐藏答案”后读出</translatorcomment>
        <translation>答案已隐藏</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>切换进制后读出：%1 是“十进制”或“十六进制”，%2 是数字框里的数</translatorcomment>
        <translation>%1，总数 %2</translation>
    </message>
</context>
</TS>
