<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>نام این صدا در تنظیمات صداهای میز کار: صدای جابه‌جا کردن یک مهره چرتکه</translatorcomment>
        <translation>صدای جابه‌جایی مهره</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>نام برچسب رقم زیر هر میله که صفحه‌خوان می‌خواند؛ %1 شماره میله از سمت راست است (میله 1 یکان است)</translatorcomment>
        <translation>میله %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>توضیح برچسب رقم که صفحه‌خوان می‌خواند</translatorcomment>
        <translation>ارزش میله %1 از سمت راست</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>نام جایی که چرتکه در آن کشیده شده است و صفحه‌خوان می‌خواند</translatorcomment>
        <translation>چرتکه</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>دکمه کناری: رقم‌های زیر میله‌ها را پنهان می‌کند تا دانش‌آموز خواندن عدد را فقط از روی مهره‌ها تمرین کند. دکمه دو سطر کوتاه جا دارد</translatorcomment>
        <translation>پن&amp;هان کردن
پاسخ‌ها</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>دکمه کناری: رقم‌های زیر میله‌ها را دوباره نشان می‌دهد</translatorcomment>
        <translation>&amp;نمایش
پاسخ‌ها</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>دکمه کناری: میله‌ها و جمع را در مبنای 16 نشان می‌دهد</translatorcomment>
        <translation>م&amp;بنای 16</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>دکمه کناری که در مبنای 16 دیده می‌شود: به مبنای 10 برمی‌گرداند</translatorcomment>
        <translation>&amp;مبنای 10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>دکمه کوچک: چرتکه تازه با همه مهره‌ها سر جایشان (صفر کردن چرتکه). یک واژه کوتاه جا دارد</translatorcomment>
        <translation>&amp;صفر</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>دکمه کوچک: خداحافظی می‌کند و برنامه را می‌بندد. یک واژه کوتاه جا دارد</translatorcomment>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>نوشته کوچک بالای خانه عدد: اکنون دستگاه دهدهی (مبنای 10) است. جای آن تنگ است، پس واژه کوتاه «دهدهی»</translatorcomment>
        <translation>دهدهی</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>نوشته کوچک بالای خانه عدد: اکنون مبنای 16 است</translatorcomment>
        <translation>مبنای 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>تنها منوی نوار منو. کلید دسترسی یک حرف فارسی درون واژه است، مانند عربی؛ با Alt روی صفحه‌کلید فارسی زده می‌شود</translatorcomment>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>گزینه منوی «پرونده»: یک چرتکه تازه و خالی باز می‌کند (F1)</translatorcomment>
        <translation>جدید</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>گزینه منوی «پرونده»: خداحافظی می‌کند و برنامه را می‌بندد (F2)</translatorcomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>نام دکمه کوچک بالای هر میله که صفحه‌خوان می‌خواند؛ ارزش هر مهره بالا 5 است</translatorcomment>
        <translation>مهره‌های بالای میله %1</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>نام دکمه کوچک پایین هر میله که صفحه‌خوان می‌خواند؛ ارزش هر مهره پایین 1 است</translatorcomment>
        <translation>مهره‌های پایین میله %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>نام خانه عدد در پایین سمت راست که صفحه‌خوان می‌خواند؛ جمع همه میله‌ها در آن است</translatorcomment>
        <translation>جمع</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>توضیح خانه عدد؛ «مبنای 16» همان نوشته روی آن دکمه است</translatorcomment>
        <translation>جمع همه میله‌ها. عددی در مبنای 10 بنویسید و «مبنای 16» را بزنید تا آن را در مبنای 16 ببینید</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>تنها دکمه جعبه خداحافظی در صفحه مرورگر</translatorcomment>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>پس از خداحافظی در صفحه مرورگر نشان داده می‌شود</translatorcomment>
        <translation>Korvinel بسته شد.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>دکمه‌ای در صفحه مرورگر پس از خداحافظی: یک چرتکه تازه باز می‌کند</translatorcomment>
        <translation>شروع دوباره</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>فارسی از راست به چپ نوشته می‌شود: منوها، جعبه خداحافظی و نوشته‌ها این جهت را دارند، اما چرتکه و رقم‌ها وارونه نمی‌شوند</translatorcomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>واژه خداحافظی پیش از بسته شدن برنامه</translatorcomment>
        <translation>خداحافظ!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>صفحه‌خوان می‌خواند: چند مهره از دو مهره بالای این میله کنار تیرک میانی است. عددها با رقم‌های 0-9 می‌مانند</translatorcomment>
        <translation>
            <numerusform>%n از 2 مهره بالا کنار تیرک</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>صفحه‌خوان می‌خواند: چند مهره از پنج مهره پایین این میله کنار تیرک میانی است</translatorcomment>
        <translation>
            <numerusform>%n از 5 مهره پایین کنار تیرک</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>راهنمای دکمه مهره (با نگه داشتن موشواره روی آن دیده می‌شود)؛ %1 برابر 5 یا 1 و %2 شماره میله است</translatorcomment>
        <translation>یک مهره به ارزش %1 را روی میله %2 از راست جابه‌جا می‌کند: به سوی تیرک، سپس به جای خود</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>جمله پس از زدن دکمه مهره: %1 جمله «چند مهره کنار تیرک»، %2 شماره میله، %3 رقم زیر میله</translatorcomment>
        <translation>%1، میله %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>زدن دکمه مهره در مبنای 16: %1 همان جمله، %2 «دهدهی»</translatorcomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>پس از زدن «نمایش پاسخ‌ها» خوانده می‌شود</translatorcomment>
        <translation>پاسخ‌ها نمایش داده شد</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>پس از زدن «پنهان کردن پاسخ‌ها» خوانده می‌شود</translatorcomment>
        <translation>پاسخ‌ها پنهان شد</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>پس از تغییر مبنا خوانده می‌شود: %1 «دهدهی» یا «مبنای 16»، %2 عدد درون خانه</translatorcomment>
        <translation>%1، جمع %2</translation>
    </message>
</context>
</TS>
