#pragma once

#include "FrmBasico.h"
#include "shell/cadastro/Agenda.h"

#include <QPointer>
#include <functional>

class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The agenda calendar, the day's page and the plain calendar.
namespace shell {

class TFAgenda;

// Prints the agenda lines (installed with the text printing engine); false when not printed.
std::function<bool(const std::vector<LinhaImpressaoAgenda> &, const QString &opcaoMenu)> &impressoraAgenda();

// The main menu's "&Agenda" and "Ca&lendário" (and their status-bar buttons) open the agenda calendar and
// the plain calendar.
void instalaAgenda();

class TFCalendAgenda : public TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFCalendAgenda(QWidget *parent = nullptr);
    QCalendarWidget *Calendario() const { return m_calendario; }
    QWidget *PainelImpressao() const { return m_painel; }
    QLineEdit *DataIni() const { return m_dataIni; }
    QLineEdit *DataFim() const { return m_dataFim; }
    QCheckBox *MarcarTodos() const { return m_marcarTodos; }
    QCheckBox *UmDiaPorPagina() const { return m_umDia; }
    QCheckBox *hora(int h) const { return m_horas[std::size_t(h - PrimeiraHoraAgenda)]; }
    QLabel *LbMes() const { return m_lbMes; }
    QLabel *LbAno() const { return m_lbAno; }
    void passo(int meses);
    void abreDia();
    void mostraPainel(bool mostra);
    void BtImprimirClick();

protected:
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void mostraMes();
    QCalendarWidget *m_calendario;
    QLabel *m_lbMes, *m_lbAno;
    QWidget *m_vistaCalendario, *m_painel;
    QLineEdit *m_dataIni, *m_dataFim;
    QCheckBox *m_marcarTodos, *m_umDia;
    std::array<QCheckBox *, UltimaHoraAgenda - PrimeiraHoraAgenda + 1> m_horas{};
    QPushButton *m_btImprimeAgenda;
};

class TFAgenda : public TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFAgenda(QWidget *parent = nullptr);
    QTableWidget *Grade() const { return m_grade; }
    QLineEdit *Lembrete() const { return m_lembrete; }
    QLabel *Titulo() const { return m_titulo; }
    // Loads the day of diaAgenda() (every activation does).
    void carregaDia();
    void BtOkClick();

protected:
    bool event(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    QLabel *m_titulo;
    QTableWidget *m_grade;
    QLineEdit *m_lembrete;
};

class TFCalendario : public TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFCalendario(QWidget *parent = nullptr);
    QCalendarWidget *Calendario() const { return m_calendario; }

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    QCalendarWidget *m_calendario;
};

} // namespace shell
