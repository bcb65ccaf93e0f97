#pragma once
// "Please, wait...": the export's progress window. The export runs on a
// thread of its own, so the windows stay responsive however long it takes;
// the cross in the corner cancels it.
#include <QDialog>
#include <atomic>
#include <functional>
#include <thread>

#include "export/export_job.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace corvane {

class TfrmExportProcess : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmExportProcess(QWidget* owner);
  ~TfrmExportProcess() override;  // cancels and waits for an export still running

  // Runs job (given the progress callback) and shows the window until it ends.
  ExportOutcome Run(std::function<ExportOutcome(const ExportProgress&)> job);
  void Image1Click() { cancel_ = true; }
  int Progress() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override { Image1Click(); }  // Esc cancels too

 private:
  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QLabel* Image1 = nullptr;
  QTimer* poll_ = nullptr;
  std::atomic<int> percent_{0};
  std::atomic<bool> cancel_{false}, done_{false};
  std::thread worker_;
  ExportOutcome outcome_;
};

}  // namespace corvane
