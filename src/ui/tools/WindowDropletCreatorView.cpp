#include "ui/tools/WindowDropletCreatorView.h"

#include "forms/tools/WindowDropletCreator.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

namespace WindowDropletCreatorView {

QWidget* make(FormWindow& form)
{
    auto& creator = static_cast<WindowDropletCreator&>(form);
    auto* window = new QWidget(nullptr, Qt::Dialog);
    window->setFixedSize(648, 272);
    auto* grid = new QGridLayout(window);

    auto* title = new QLabel(window);
    title->setAlignment(Qt::AlignCenter);
    FormBinding::bind(creator.Label2, title);
    grid->addWidget(title, 0, 0, 1, 2);

    auto* nameLabel = new QLabel(window);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FormBinding::bind(creator.Label1, nameLabel);
    auto* name = new QLineEdit(window);
    FormBinding::bind(creator.TextFieldDropletName, name);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(name, 1, 1);

    auto* presetButton = new QPushButton(window);
    FormBinding::bind(creator.PushButtonPreset, presetButton);
    auto* preset = new QLineEdit(window);
    FormBinding::bind(creator.TextFieldPresetName, preset);
    grid->addWidget(presetButton, 2, 0);
    grid->addWidget(preset, 2, 1);
    QObject::connect(presetButton, &QPushButton::clicked, presetButton, [&creator, presetButton] {
        QMenu menu(presetButton);
        for (int row = 0; row < creator.PresetMenu.rowCount(); ++row)
            menu.addAction(creator.PresetMenu.rowText(row))->setData(row);
        const QAction* chosen = menu.exec(presetButton->mapToGlobal(QPoint(0, presetButton->height())));
        creator.choosePreset(chosen ? chosen->data().toInt() : -1);
    });

    auto* folderButton = new QPushButton(window);
    FormBinding::bind(creator.PushButtonPreset1, folderButton);
    auto* folder = new QLineEdit(window);
    FormBinding::bind(creator.TextFieldOutputFolder, folder);
    grid->addWidget(folderButton, 3, 0);
    grid->addWidget(folder, 3, 1);

    int row = 4;
    for (CheckBox* check :
        { &creator.CheckBoxSameFolderAsSource, &creator.CheckBoxHideWindow, &creator.CheckBoxAutoStart }) {
        auto* box = new QCheckBox(window);
        FormBinding::bind(*check, box);
        grid->addWidget(box, row++, 1);
    }

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* cancel = new QPushButton(window);
    FormBinding::bind(creator.PushButton2, cancel);
    auto* create = new QPushButton(window);
    FormBinding::bind(creator.PushButton1, create);
    buttons->addWidget(cancel);
    buttons->addWidget(create);
    grid->addLayout(buttons, row, 0, 1, 2);

    FormBinding::bind(form, window);
    return window;
}

void registerView() { WindowViews::registerView(QStringLiteral("WindowDropletCreator"), make); }

} // namespace WindowDropletCreatorView
