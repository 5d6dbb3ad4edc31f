#pragma once

#include <string>

#include <QListWidget>

class ZcDbDatabase;

// The drawing's layers with a check box each: checked is on. Unchecking asks for the layer off.
class LayerList : public QListWidget {
    Q_OBJECT

public:
    explicit LayerList(QWidget* parent = nullptr);
    // Shows the drawing's layers as they are now.
    void ShowLayers(const ZcDbDatabase& drawing);

Q_SIGNALS:
    void LayerSwitched(const QString& name, bool on);

private:
    bool showing_ = false;  // rows being filled are not the user's doing
};
