// The yardstick of the start-up measurement (bench/arranque.sh): a bare Qt window of the
// given size, started the way the program starts (no screen scaling) and ended right after
// its first paint, as the program is under SENDARA_MEDIR_ARRANQUE.

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FinTrasPrimeraPintura : public QObject {
 public:
  explicit FinTrasPrimeraPintura(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint || visto_ || o != ventana_) return false;
    visto_ = true;
    std::printf("ventana %d %d\n", ventana_->width(), ventana_->height());
    QMetaObject::invokeMethod(
        qApp,
        [] {
          std::fflush(stdout);
          std::_Exit(0);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QWidget* ventana_;
  bool visto_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  const int ancho = argc > 1 ? std::atoi(argv[1]) : 1024;
  const int alto = argc > 2 ? std::atoi(argv[2]) : 768;
  QWidget ventana;
  ventana.resize(ancho, alto);
  app.installEventFilter(new FinTrasPrimeraPintura(&ventana));
  ventana.show();
  return app.exec();
}
