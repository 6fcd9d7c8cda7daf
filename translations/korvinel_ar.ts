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
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>اكتب إجابتك في المربع، ثم تحقّق منها.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translation>ليس بعد: هذا طويل جدًا على إجابة.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>ليس بعد: لا تحتوي الإجابة على إشارة زائد أو ناقص.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>ليس بعد: اكتب هذه الإجابة بالأرقام من 0 إلى 9.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>ليس بعد: الأرقام الست عشرية هي من 0 إلى 9 ومن A إلى F.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after the prefix.</source>
        <extracomment>Practice: the learner typed 0x or &amp;H with no digit after it</extracomment>
        <translation>ليس بعد: اكتب الأرقام بعد البادئة.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>ليس بعد: اكتب أرقامًا فقط، بلا مسافة أو نقطة بينها.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>اعرض %1 على العمود %2.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>كم يُظهر العمود %1؟</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>العمود %1 يُظهر %2. أيّ رقم ست عشري هذا؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>ما مجموع كل الأعمدة؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>ما مجموع كل الأعمدة بالنظام الست عشري؟</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>اكتب %1 بالنظام الست عشري.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>صحيح!</translation>
    </message>
    <message>
        <source>Right! The task asked only for rod %1.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>صحيح! المهمة طلبت العمود %1 فقط.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>ليس بعد: العمود %1 يُظهر %2، لكن المهمة تطلبه على العمود %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>ليس بعد: العمود %1 يُظهر %2، والمهمة تطلب %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>ليس بعد: العمود %1 يُظهر %2، أي %3 بالنظام الست عشري؛ والمهمة تطلب %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>ليس بعد: كتبت %1؛ العمود %2 يُظهر أكثر.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>ليس بعد: كتبت %1؛ العمود %2 يُظهر أقل.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>ليس بعد: كتبت %1؛ مجموع الأعمدة أكثر.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>ليس بعد: كتبت %1؛ مجموع الأعمدة أقل.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>العمود %1 يُظهر الآن %2.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>الإجابة هي %1.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>المهمة %1 من %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>%n من 10 صحيحة من المحاولة الأولى.</numerusform>
            <numerusform>%n من 10 صحيحة من المحاولة الأولى.</numerusform>
            <numerusform>%n من 10 صحيحة من المحاولة الأولى.</numerusform>
            <numerusform>%n من 10 صحيحة من المحاولة الأولى.</numerusform>
            <numerusform>%n من 10 صحيحة من المحاولة الأولى.</numerusform>
            <numerusform>%n من 10 صحيحة من المحاولة الأولى.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translation>المستوى &amp;1: ضبط عمود، من 1 إلى 9</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>المستوى &amp;2: ضبط عمود، من 1 إلى 15</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>المستوى &amp;3: قراءة عمود</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>المستوى &amp;4: الأرقام الست عشرية</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>المستوى &amp;5: جمع الأعمدة</translation>
    </message>
    <message>
        <source>Level &amp;6: decimal to hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a decimal number in hexadecimal</extracomment>
        <translation>المستوى &amp;6: من العشري إلى الست عشري</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>تدري&amp;ب</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>&amp;إنهاء التدريب</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>الإ&amp;جابة:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>ت&amp;حقّق</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>أ&amp;رني</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>&amp;كرّر التدريب</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>&amp;المستوى التالي</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>التدريب</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>العمود المطلوب في المهمة</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>ليس بعد: اكتب هذه الإجابة بالأرقام من 0 إلى 9 والحروف من A إلى F.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>ليس بعد: كتبت %1، وقيمته %2؛ العمود %3 يُظهر %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>ليس بعد: كتبت %1، وقيمته %2؛ مجموع الأعمدة أكثر.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>ليس بعد: كتبت %1، وقيمته %2؛ مجموع الأعمدة أقل.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>ليس بعد: كتبت %1، وقيمته %2؛ والمهمة تطلب %3.</translation>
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
