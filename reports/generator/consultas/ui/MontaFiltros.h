#pragma once
// The builder of a layout's run-time parameter fields: one caption and one field per parameter
// (code, date, number or text), with a pick list over a table where the row names one, laid on the
// generator's panel, or on tab sheets "Filtros 1", "Filtros 2"... when they do not fit. Its own
// controls are the templates whose handlers every built field shares; its dialog frame is never
// shown. Each field is checked whenever it is left, all again before a report starts, and then
// gives the run's parameter values.

#include "reports/generator/consultas/FiltrosLayout.h"
#include "reports/generator/consultas/ParametrosExecucao.h"
#include "shell/db/Resultado.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QWidget;

namespace db {
class Conexao;
}

namespace shell {
class EditorData;
class EditorValor;
} // namespace shell

namespace relatorios::consultas {

// The rows of a parameter's pick list (CHAVE, LISTAGEM), already checked and read as the lookup
// rules say (FListaParametro).
class ConsultaLista : public QObject
{
    Q_OBJECT
public:
    ConsultaLista(db::Resultado linhas, QObject *parent);
    const db::Resultado &linhas() const { return m_linhas; }
    QStringList chaves() const;

private:
    db::Resultado m_linhas;
};

// The fields of one layout: entries by name in the order made; "*" names are auxiliary (the page
// control, the tab sheets, captions, pick lists, their rows and models), the others the parameters.
struct ListaFiltros
{
    int numero = 0;
    std::vector<std::pair<QString, QPointer<QObject>>> entradas;
    std::vector<DefinicaoParametro> definicoes;
    const DefinicaoParametro *definicao(const QString &nome) const;
};

class TFGRelMontaFiltros : public QDialog
{
    Q_OBJECT
public:
    // The pick list's rows of a parameter; the default reads them through `conexao`.
    using LeLista = std::function<db::Resultado(const DefinicaoParametro &)>;

    explicit TFGRelMontaFiltros(db::Conexao &conexao, QWidget *parent = nullptr);
    TFGRelMontaFiltros(LeLista leLista, QWidget *parent = nullptr);
    ~TFGRelMontaFiltros() override;

    // Builds the fields of the rows (SEQUENCIA order; rows without a name skipped) on `painel`.
    // A pick list that cannot be read throws ErroDefinicao and leaves no field of this layout.
    ListaFiltros *FMontaFiltros(const std::vector<DefinicaoParametro> &linhas, QWidget *painel);
    void PLiberaFiltros(ListaFiltros *lista);
    // Runs every field's check in order, stopping at the first that fails (its message shown, the
    // field emptied and focused).
    bool FValidaFiltros(ListaFiltros *lista);
    ValoresParametros FValoresFiltros(const ListaFiltros *lista) const;

    ListaFiltros *FListaDoControle(const QObject *controle) const;
    static QObject *FObjetoDaLista(const ListaFiltros *lista, const QString &nome);
    static QString FNomeNaLista(const ListaFiltros *lista, const QObject *objeto);

    // The day a blank date field takes, and the century pivot of two-digit years.
    void defineHoje(const QDate &hoje) { m_hoje = hoje; }

    // The templates and their handlers (a built field takes those of its kind).
    QWidget *Modelos;
    QLineEdit *Texto;
    shell::EditorValor *Numerico;
    shell::EditorData *Data;
    QLineEdit *Codigo;
    QComboBox *Lookup;
    QWidget *Painel;
    QPushButton *BtOk, *BtCancelar;

    void TextoChange(QLineEdit *campo);
    void TextoExit(QLineEdit *campo);
    void CodigoChange(QLineEdit *campo);
    void CodigoExit(QLineEdit *campo);
    void DataExit(QLineEdit *campo);
    void LookupClick(QComboBox *lista);
    void LookupEnter(QComboBox *lista);
    void LookupExit(QComboBox *lista);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void PCriaModelos();
    void PCriaFiltro(const DefinicaoParametro &d, int esquerda, int topo, ListaFiltros &lista,
                     QWidget *container);
    // The exit check of a field; false when it refused.
    bool FConfere(QWidget *campo);
    // Focus to the next (or previous) field of the list, on whichever sheet it lies; false at
    // either end.
    bool PMudaDeCampo(QWidget *campo, bool adiante);
    void PRecusa(QLineEdit *campo, const QString &mensagem);
    QDate FHoje() const;
    std::optional<QStringList> FChaves(const ListaFiltros *lista, const QString &nome) const;

    LeLista m_leLista;
    std::vector<std::unique_ptr<ListaFiltros>> ListasFiltros;
    bool FiltrosValidos = true;
    bool m_conferindo = false;
    QDate m_hoje;
};

} // namespace relatorios::consultas
