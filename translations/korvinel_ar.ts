<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>اسم هذا الصوت في إعدادات أصوات سطح المكتب: صوت تحريك خرزة واحدة في المعداد</translatorcomment>
        <translation>صوت تحريك خرزة</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>اسم لافتة الرقم تحت كل عمود، يقرؤه قارئ الشاشة؛ %1 رقم العمود عدًّا من اليمين (العمود 1 هو الآحاد)</translatorcomment>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>وصف لافتة الرقم، يقرؤه قارئ الشاشة</translatorcomment>
        <translation>قيمة العمود %1 عدًّا من اليمين</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>اسم المساحة المرسوم عليها المعداد، يقرؤه قارئ الشاشة</translatorcomment>
        <translation>المعداد</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translatorcomment>القائمة الوحيدة في شريط القوائم. مفتاح الوصول حرف عربي داخل الكلمة كما في برامج سطح المكتب العربية، ويُضغط مع Alt في لوحة المفاتيح العربية</translatorcomment>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>عنصر في قائمة «ملف»: يفتح معدادًا جديدًا فارغًا (F1)</translatorcomment>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>عنصر في قائمة «ملف»: يودّع ويغلق البرنامج (F2)</translatorcomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>اسم الزر الصغير فوق كل عمود، يقرؤه قارئ الشاشة؛ كل خرزة علوية قيمتها 5</translatorcomment>
        <translation>الخرزات العلوية للعمود %1</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>اسم الزر الصغير تحت كل عمود، يقرؤه قارئ الشاشة؛ كل خرزة سفلية قيمتها 1</translatorcomment>
        <translation>الخرزات السفلية للعمود %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>اسم خانة العدد في أسفل اليمين، يقرؤه قارئ الشاشة؛ فيها مجموع كل الأعمدة</translatorcomment>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>وصف خانة العدد؛ «ست عشري» مثل ما كُتب على ذلك الزر</translatorcomment>
        <translation>مجموع كل الأعمدة. اكتب عددًا عشريًا واضغط «ست عشري» لتراه بالنظام الست عشري</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>زر على الجانب: يخفي الأرقام تحت الأعمدة ليتدرب المتعلم على قراءة الخرزات وحدها. يتسع الزر لسطرين قصيرين</translatorcomment>
        <translation>إخ&amp;فاء
الإجابات</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>زر على الجانب: يُظهر الأرقام تحت الأعمدة من جديد</translatorcomment>
        <translation>إظ&amp;هار
الإجابات</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>زر على الجانب: يعرض الأعمدة والمجموع بالنظام الست عشري</translatorcomment>
        <translation>&amp;ست عشري</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>زر على الجانب يظهر في النظام الست عشري: يعود إلى النظام العشري</translatorcomment>
        <translation>&amp;عشري</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>زر صغير: معداد جديد كل خرزاته في مكانها (تصفير المعداد). يتسع لكلمة قصيرة واحدة</translatorcomment>
        <translation>&amp;تصفير</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>زر صغير: يودّع ويغلق البرنامج. يتسع لكلمة قصيرة واحدة</translatorcomment>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>كتابة صغيرة فوق خانة العدد: النظام الآن عشري</translatorcomment>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>كتابة صغيرة فوق خانة العدد: النظام الآن ست عشري</translatorcomment>
        <translation>ست عشري</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>الزر الوحيد في مربع الوداع في صفحة المتصفح</translatorcomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>تظهر في صفحة المتصفح بعد الوداع</translatorcomment>
        <translation>انتهى Korvinel.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>زر في صفحة المتصفح بعد الوداع: يفتح معدادًا جديدًا</translatorcomment>
        <translation>ابدأ من جديد</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>العربية تُكتب من اليمين إلى اليسار: القوائم ومربع الوداع والنصوص تتبع هذا الاتجاه، أما المعداد والأرقام فلا تنعكس</translatorcomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>كلمة الوداع قبل أن يُغلق البرنامج</translatorcomment>
        <translation>مع السلامة!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>يقرؤه قارئ الشاشة: كم خرزة علوية من خرزتي هذا العمود عند العارضة. الأرقام تبقى أرقامًا 0-9</translatorcomment>
        <translation>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>يقرؤه قارئ الشاشة: كم خرزة سفلية من خرزات هذا العمود الخمس عند العارضة</translatorcomment>
        <translation>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>تلميح زر الخرزة (يظهر عند وقوف الفأرة عليه)؛ %1 هو 5 أو 1، و%2 رقم العمود</translatorcomment>
        <translation>يحرّك خرزة واحدة قيمتها %1 على العمود %2 من اليمين: نحو العارضة، ثم إلى الخلف</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>الجملة بعد الضغط على زر خرزة: %1 جملة «كم خرزة عند العارضة»، و%2 رقم العمود، و%3 الرقم تحت العمود</translatorcomment>
        <translation>%1، العمود %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>ضغطة على زر خرزة في النظام الست عشري: %1 تلك الجملة، و%2 «عشري»</translatorcomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>يُقرأ بعد الضغط على «إظهار الإجابات»</translatorcomment>
        <translation>الإجابات ظاهرة</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>يُقرأ بعد الضغط على «إخفاء الإجابات»</translatorcomment>
        <translation>الإجابات مخفية</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>يُقرأ بعد تبديل النظام: %1 «عشري» أو «ست عشري»، و%2 العدد في الخانة</translatorcomment>
        <translation>%1، المجموع %2</translation>
    </message>
</context>
</TS>
