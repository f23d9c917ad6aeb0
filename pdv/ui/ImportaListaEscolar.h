#pragma once

#include "pdv/ListaEscolar.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace pdv {

// "Importação de Lista de Vendas": a school list reviewed and edited before its rows go to the order.
class TFImportaListaEscolar : public QDialog
{
public:
    TFImportaListaEscolar(db::Conexao &conexao, const shell::Sessao &sessao, int opcaoPreco,
                          QWidget *parent = nullptr);

    // Shows the dialog; the chosen items when it ends with "&Importar".
    static std::optional<TListaEscolar> FImportaLista(db::Conexao &conexao, const shell::Sessao &sessao,
                                                      int opcaoPreco, QWidget *parent = nullptr);

    QLineEdit *CodLista = nullptr;
    QTableWidget *Grid = nullptr;
    QLineEdit *NumeroItens = nullptr, *TotalOrcamento = nullptr;
    QPushButton *BtPesquisar = nullptr, *BtRestaurar = nullptr, *BtImportar = nullptr, *BtLimpar = nullptr,
                *BtSair = nullptr;
    const std::optional<TListaEscolar> &resultado() const { return m_resultado; }
    // The list search (tests replace it): the chosen list, 0 when none.
    std::function<int()> pesquisaLista;
    // The grade choice of a product (tests replace it).
    std::function<QString(const QString &codProd)> escolheGrade;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void reject() override;

private:
    std::vector<LinhaListaEscolar> linhas() const;
    void poeLinha(int r, const LinhaListaEscolar &l);
    void carrega();
    bool codigoListaEnter();
    void pesquisar();
    void enterNaGrade();
    void insere();
    void exclui();
    void limpar();
    void importar();
    void totais();
    void larguras();
    void esvazia();
    bool mostra(const shell::Recusa &r, int linha, int coluna);

    db::Conexao &m_conexao;
    ParametrosListaEscolar m_param;
    int m_opcaoPreco;
    std::optional<TListaEscolar> m_resultado;
};

// The searches of schools, classes and list types: a text, a grid, OK and Cancelar.
class TFPesqCadastroLista : public QDialog
{
public:
    enum class Tipo
    {
        Escola,
        Turma,
        TipoLista
    };
    TFPesqCadastroLista(db::Conexao &conexao, Tipo tipo, QWidget *parent = nullptr);
    // TFPesqEscola.FPesquisaEscola, TFPesqTurma.FPesquisaTurma, TFPesqTipoListaEsc.FPesquisaTipoLista: the
    // chosen number, 0 when none.
    static int FPesquisa(db::Conexao &conexao, Tipo tipo, QWidget *parent = nullptr);

    QLineEdit *Texto = nullptr;
    QTableWidget *Grid = nullptr;
    QRadioButton *PorFantasia = nullptr, *PorRazao = nullptr, *PorBairro = nullptr;
    int escolhido() const { return m_escolhido; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void pesquisar();
    void escolhe();

    db::Conexao &m_conexao;
    Tipo m_tipo;
    std::vector<LinhaPesquisaLista> m_linhas;
    int m_escolhido = 0;
};

// "Pesquisar Lista de Vendas": the lists of a school, class and type.
class TFPesqListaEscolar : public QDialog
{
public:
    explicit TFPesqListaEscolar(db::Conexao &conexao, QWidget *parent = nullptr);
    // The chosen list's number, 0 when none.
    static int FPesquisaLista(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *Escola = nullptr, *Turma = nullptr, *Tipo = nullptr;
    QLineEdit *NomeEscola = nullptr, *NomeTurma = nullptr, *NomeTipo = nullptr;
    QTableWidget *Grid = nullptr;
    int escolhido() const { return m_escolhido; }
    // The three searches (tests replace them).
    std::function<int(TFPesqCadastroLista::Tipo)> pesquisaCadastro;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool validaCampo(QLineEdit *campo, bool vazioPesquisa);
    void pesquisar();
    void escolhe();

    db::Conexao &m_conexao;
    std::vector<LinhaPesquisaLista> m_linhas;
    int m_escolhido = 0;
};

// "Grade do produto": TFRetornaGrade.FRetornaGrade, the chosen grade's text, empty when cancelled or the
// product does not exist. A composed grade may be put together from its two divisions ("F7").
class TFRetornaGrade : public QDialog
{
public:
    TFRetornaGrade(db::Conexao &conexao, const QString &codProd, const GradesDoProduto &grades,
                   QWidget *parent = nullptr);
    static QString FRetornaGrade(db::Conexao &conexao, const QString &codProd, QWidget *parent = nullptr);

    QComboBox *Grade = nullptr;
    QPushButton *BtSubGrade = nullptr, *BtOk = nullptr;
    QWidget *PainelSubGrade = nullptr;
    QListWidget *Inicial = nullptr, *Final = nullptr;
    QPushButton *BtOkSubGrade = nullptr, *BtCancelaSubGrade = nullptr;

private:
    void abreSubGrade();
    bool saiLista(QListWidget *lista);
    void confirmaSubGrade();
    void cancelaSubGrade();
    void fechaSubGrade();

    db::Conexao &m_conexao;
    QString m_codProd, m_textoAnterior;
};

} // namespace pdv
