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
        <translatorcomment>اسم لافتة الرقم تحت كل سلك، يقرؤه قارئ الشاشة؛ %1 رقم السلك عدًّا من اليمين. السلك ليس منزلة (لا آحاد ولا عشرات): كل سلك يُظهر من 0 إلى 15 وحده، وتُجمع أعداد الأسلاك. لذلك «السلك» لا «العمود»: العمود في دروس الحساب عمود المنازل والجمع العمودي</translatorcomment>
        <translation>السلك %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>وصف لافتة الرقم، يقرؤه قارئ الشاشة</translatorcomment>
        <translation>قيمة السلك %1 عدًّا من اليمين</translation>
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
        <translatorcomment>القائمة الأولى في شريط القوائم. مفتاح الوصول حرف عربي في أول كلمة، ليس تحته شيء تحت السطر (لا نقطة ولا ذيل: لا ب ي ج ر ز و إ)، ولا على «ال» التعريف، ويُضغط مع Alt بلا Shift (لا أ ولا إ). مفاتيح القائمتين وأزرار الجانب وشريط التدريب كلها مختلفة: م ح ك س ع ص خ ت ا د ل ه ن</translatorcomment>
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
        <translatorcomment>اسم الزر الصغير فوق كل سلك، يقرؤه قارئ الشاشة؛ كل خرزة علوية قيمتها 5</translatorcomment>
        <translation>الخرزات العلوية للسلك %1</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>اسم الزر الصغير تحت كل سلك، يقرؤه قارئ الشاشة؛ كل خرزة سفلية قيمتها 1</translatorcomment>
        <translation>الخرزات السفلية للسلك %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>اسم خانة العدد في أسفل اليمين، يقرؤه قارئ الشاشة؛ فيها مجموع أعداد كل الأسلاك</translatorcomment>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>وصف خانة العدد؛ «ست عشري» مثل ما كُتب على ذلك الزر</translatorcomment>
        <translation>مجموع كل الأسلاك. اكتب عددًا بالنظام العشري واضغط «ست عشري» لتراه بالنظام الست عشري</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>زر على الجانب: يحجب الأرقام تحت الأسلاك ليتدرب المتعلم على قراءة الخرزات وحدها. يتسع الزر لسطرين قصيرين. «حجب/كشف» لأن مفتاح الوصول في أول كلمة: «إخفاء/إظهار» تبدأ بهمزة The verbal noun is kept, as Arabic desktop programs name their buttons (حفظ، فتح، إغلاق); the key ح stays at the word&apos;s start. What it hides is now called الأرقام, as the teacher&apos;s dialog calls it.</translatorcomment>
        <translation>&amp;حجب
الأرقام</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>زر على الجانب: يكشف الأرقام تحت الأسلاك من جديد The verbal noun is kept, as Arabic desktop programs name their buttons; the key ك stays at the word&apos;s start.</translatorcomment>
        <translation>&amp;كشف
الأرقام</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>زر على الجانب: يعرض الأسلاك والمجموع بالنظام الست عشري</translatorcomment>
        <translation>&amp;ست عشري</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>زر على الجانب يظهر في النظام الست عشري: يعود إلى النظام العشري Kept: beside «ست عشري» it names the base; «النظام العشري» would put the key on the article, which the underline cannot mark.</translatorcomment>
        <translation>&amp;عشري</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>زر صغير: معداد جديد كل خرزاته في مكانها (صفّر المعداد). يتسع لكلمة قصيرة واحدة؛ مفتاحه ص لأن ت لقائمة «تدريب» Kept: the small button has room for one word; صفّر المعداد does not fit.</translatorcomment>
        <translation>&amp;صفّر</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>زر صغير: يودّع ويغلق البرنامج. يتسع لكلمة قصيرة واحدة</translatorcomment>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>كتابة صغيرة فوق خانة العدد: النظام الآن عشري Kept: the mode label above the box has room for one word.</translatorcomment>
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
        <translation>اكتب إجابتك في المربع، ثم دقّق فيها.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>«ليس صحيحًا بعدُ» في أول كل جملة من هذا النوع، بضمة على «بعدُ» لئلا تُقرأ «بعد» (after)</translatorcomment>
        <translation>ليس صحيحًا بعدُ: هذه الإجابة طويلة جدًا.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>ليس صحيحًا بعدُ: لا تكتب إشارة زائد أو ناقص في الإجابة.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>ليس صحيحًا بعدُ: اكتب هذه الإجابة بالأرقام من 0 إلى 9.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>ليس صحيحًا بعدُ: الأرقام الست عشرية هي من 0 إلى 9 ومن A إلى F.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>ليس صحيحًا بعدُ: اكتب أرقامًا فقط، بلا مسافة أو نقطة بينها.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translatorcomment>«مثّل العدد على المعداد» عبارة الكتب المدرسية؛ «السلك» لا «العمود» (انظر «Rod %1»)</translatorcomment>
        <translation>مثّل %1 على السلك %2.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>ما العدد على السلك %1؟</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>السلك %1 يُظهر %2. أيّ رقم ست عشري هذا؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>ما مجموع الأعداد على كل الأسلاك؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>ما مجموع الأعداد على كل الأسلاك بالنظام الست عشري؟</translation>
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
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>ليس صحيحًا بعدُ: السلك %1 يُظهر %2، لكن المهمة تطلبه على السلك %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>ليس صحيحًا بعدُ: السلك %1 يُظهر %2، لكنّ المهمة تطلب %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>ليس صحيحًا بعدُ: السلك %1 يُظهر %2، وهو %3 بالنظام الست عشري؛ لكنّ المهمة تطلب %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translatorcomment>«إجابتك %1» لا «كتبت %1»: بلا تشكيل تُقرأ «كتبتُ» أو «كتبتْ»، و«إجابتك» لا تفرّق بين المذكر والمؤنث</translatorcomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1، والعدد على السلك %2 أكبر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1، والعدد على السلك %2 أصغر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1، ومجموع أعداد الأسلاك أكبر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1، ومجموع أعداد الأسلاك أصغر منها.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>السلك %1 يُظهر الآن %2.</translation>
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
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>العدد من 1 إلى 9 على سلك من الأسلاك الثلاثة اليمنى؛ المدى بعد «الأعداد» لئلا يُقرأ أرقام أسلاك</translatorcomment>
        <translation>المستوى &amp;1: تمثيل الأعداد من 1 إلى 9 على سلك واحد</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>المستوى &amp;2: تمثيل الأعداد من 1 إلى 15 على سلك واحد</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>المستوى &amp;3: قراءة العدد على سلك</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>المستوى &amp;4: الأرقام الست عشرية</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>المستوى &amp;5: جمع أعداد الأسلاك</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translatorcomment>قائمة التدريب. مفتاح الوصول حرف عربي في أول كلمة، ليس تحته شيء تحت السطر (لا نقطة ولا ذيل: لا ب ي ج ر ز و إ)، ولا على «ال» التعريف، ويُضغط مع Alt بلا Shift (لا أ ولا إ). مفاتيح القائمتين وأزرار الجانب وشريط التدريب كلها مختلفة: م ح ك س ع ص خ ت ا د ل ه ن</translatorcomment>
        <translation>&amp;تدريب</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>&amp;توقّف عن التدريب</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>&amp;اكتب إجابتك:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>&amp;دقّق</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>&amp;لنرَ الحلّ</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>&amp;هيّا مرة أخرى</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>&amp;نحو المستوى التالي</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>التدريب</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>السلك المطلوب في المهمة</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>ليس صحيحًا بعدُ: اكتب هذه الإجابة بالأرقام من 0 إلى 9 والحروف من A إلى F.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1 تساوي %2، أمّا السلك %3 فيُظهر %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1 تساوي %2، ومجموع أعداد الأسلاك أكبر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1 تساوي %2، ومجموع أعداد الأسلاك أصغر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1 تساوي %2، لكنّ المهمة تطلب %3.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 ما كتبه المتعلم قبل الأرقام: 0x أو &amp;H</translatorcomment>
        <translation>ليس صحيحًا بعدُ: اكتب الأرقام بعد %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translatorcomment>عدد المهام كلها بعد «من»: من 1 مهمة، من 2 مهمتين، من 5 مهام، من 12 مهمة Kept: the count follows «من» in «%n من %1 …», where the genitive dual مهمتين is right.</translatorcomment>
        <translation>
            <numerusform>%n مهام</numerusform>
            <numerusform>%n مهمة</numerusform>
            <numerusform>%n مهمتين</numerusform>
            <numerusform>%n مهام</numerusform>
            <numerusform>%n مهمة</numerusform>
            <numerusform>%n مهمة</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>تمثيل عدد على سلك</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>قراءة العدد على سلك</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>تمثيل رقم ست عشري</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>تسمية رقم ست عشري</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>جمع أعداد الأسلاك</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>&amp;حضّر مهام...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>&amp;افتح مهام...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>تحضير مهام</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>&amp;عنوان:</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>&amp;مهام القائمة:</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>&amp;نوع المهمة:</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>&amp;سلك المهمة:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>&amp;قيمة:</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>أسلاك أخرى &amp;ضبطها المعداد مسبقًا:</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>&amp;طلب الإجابة بالنظام الست عشري</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>&amp;كشف الأرقام تحت الأسلاك</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>أضف &amp;هذه المهمة</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>&amp;احذف</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>&amp;حرّك لأعلى</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>حرّك &amp;لأسفل</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translatorcomment>«جرّب» بمفتاح لاتيني بين قوسين (&amp;T)، لأن ج تنزل تحت السطر؛ و«تجربة» قد تُفهم «اختبارًا علميًا» Kept: ج has its dot below the line, where the key&apos;s underline would run into it; so the key is a Latin letter in brackets.</translatorcomment>
        <translation>جرّب(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>&amp;شارك...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translatorcomment>«تمّ» كما في أزرار الإنهاء المألوفة، والمفتاح على التاء: «إغلاق» تبدأ بهمزة تحت السطر، و«أغلق» بهمزة تحتاج Shift، و«خروج» توحي بالخروج من البرنامج، والمفتاح اللاتيني بين قوسين يخالف الاسم المنطوق</translatorcomment>
        <translation>&amp;تمّ</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>مشاركة المهام</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>رمز &amp;مهامك:</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>&amp;انسخ الرمز</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>رابط &amp;فتح المهام:</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>انسخ &amp;هذا الرابط</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>رمز QR للرابط</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>احفظ &amp;صفحة فيها هذه المهام</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>تمّ النسخ.</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>فتح مهام</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>&amp;ضع هنا رمز المهام أو الرابط:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>&amp;ابدأ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translatorcomment>«انسخ النتيجة» بمفتاح لاتيني بين قوسين (&amp;R)، لأن مفتاحي «انسخ» (ا) و«نتيجتك» (ن) مأخوذان في شريط التدريب، و«فقرة» غريبة على سطر واحد Kept: a key inside a word (النت&amp;يجة) cannot be underlined in joined letters; so the key is a Latin letter in brackets.</translatorcomment>
        <translation>انسخ النتيجة(&amp;R)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>الأسلاك مرقّمة من 1 إلى 15.</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>اختر عددًا من %1 إلى %2.</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>اختر عددًا من 10 إلى 15 (من A إلى F).</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>السلك يُظهر عددًا من 0 إلى 15.</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>السلك %1 مذكور مرتين.</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>اضبط سلكين أو أكثر للجمع.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>الحد الأقصى لأحرف العنوان: %1.</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>العنوان سطر واحد من الكتابة.</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>أضف مهمة أولًا.</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>الحد الأقصى لمهام القائمة: %1.</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>لا يعرف Korvinel هذا النوع من المهام.</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>الصق رمز المهام أو اكتبه، أو الصق الرابط الذي فيه الرمز.</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>هذا الرمز ناقص: انسخه كله.</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>في هذا الرمز خطأ: دقّق في كل حرف ورقم.</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>صُنع هذا الرمز بإصدار أحدث من Korvinel: حدّث هذا الإصدار، أو اطلب الرابط من معلّمك.</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>لا يمكن فتح مهام هذا الرمز. %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>لا يمكن فتح المهمة %1 من هذا الرمز. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>المهمة %1: عُرض الحلّ.</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>المهمة %1: كُشفت الأرقام.</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>المهمة %1: %n محاولة.</numerusform>
            <numerusform>المهمة %1: %n محاولة.</numerusform>
            <numerusform>المهمة %1: %n محاولتان.</numerusform>
            <numerusform>المهمة %1: %n محاولات.</numerusform>
            <numerusform>المهمة %1: %n محاولة.</numerusform>
            <numerusform>المهمة %1: %n محاولة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>حُفظت الصفحة.</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>تعذّرت قراءة صفحة Korvinel، فلم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>تعذّر حفظ الصفحة هناك. اختر مجلدًا آخر أو اسمًا آخر.</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>اكتب كل سلك مع عدده، مثلًا: %1.</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>السلك %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>مثلًا: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>صحيح! في هذه المهمة لا يُحسب إلا السلك %1.</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>كتابة عدد بالنظام الست عشري</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>المستوى &amp;6: كتابة الأعداد بالنظام الست عشري</translation>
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
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>القراءة بصوت عالٍ مفعّلة.</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>القراءة بصوت عالٍ متوقفة.</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>يعمل قارئ شاشة، لذلك تبقى القراءة بصوت عالٍ متوقفة.</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>لا يوجد في هذا الحاسوب صوت باللغة %1.</translation>
    </message>
    <message>
        <source>Read a&amp;loud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>&amp;قراءة</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>مرة &amp;ثانية</translation>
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
        <translatorcomment>يقرؤه قارئ الشاشة: كم خرزة علوية من خرزتي هذا السلك عند العارضة. الأرقام تبقى أرقامًا 0-9</translatorcomment>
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
        <translatorcomment>يقرؤه قارئ الشاشة: كم خرزة سفلية من خرزات هذا السلك الخمس عند العارضة</translatorcomment>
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
        <translatorcomment>تلميح زر الخرزة (يظهر عند وقوف الفأرة عليه)؛ %1 هو 5 أو 1، و%2 رقم السلك</translatorcomment>
        <translation>يحرّك خرزة واحدة قيمتها %1 على السلك %2 من اليمين: نحو العارضة، ثم إلى الخلف</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>الجملة بعد الضغط على زر خرزة: %1 جملة «كم خرزة عند العارضة»، و%2 رقم السلك، و%3 الرقم تحت السلك</translatorcomment>
        <translation>%1، السلك %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>ضغطة على زر خرزة في النظام الست عشري: %1 تلك الجملة، و%2 «عشري»</translatorcomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>يُقرأ بعد الضغط على «كشف الإجابات»</translatorcomment>
        <translation>الأرقام ظاهرة</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>يُقرأ بعد الضغط على «حجب الإجابات»</translatorcomment>
        <translation>الأرقام مخفية</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>يُقرأ بعد تبديل النظام: %1 «عشري» أو «ست عشري»، و%2 العدد في الخانة</translatorcomment>
        <translation>%1، المجموع %2</translation>
    </message>
</context>
</TS>
