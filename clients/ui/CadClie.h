#pragma once

#include "clients/CadClie.h"
#include "clients/Cliente.h"
#include "clients/EstadoCadClie.h"
#include "clients/Oftalmologia.h"
#include "clients/Verificacoes.h"
#include "shell/ui/FrmBasico.h"

#include <QPointer>

#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace cadastros {
class TFHistoricoCli;
}

namespace clientes {

class TCampoCodificado;
class TFDadosOftalmologicos;

// "Cadastro de Clientes": the client register. The modes come from TEstadoCadClie, the checks
// from Verificacoes, the save from PGravaCliente; this class only shows and collects.
class TFCadClie : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFCadClie(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    ~TFCadClie() override;

    TEstadoCadClie estado;
    TConsultasCliente consultas;

    // The form's controls by name (line edits); the coded fields by their code name.
    QLineEdit *edit(const QString &nome) const;
    TCampoCodificado *codificado(const QString &nome) const;
    QPushButton *botao(BotaoCliente b) const;
    QTabWidget *PageCliente = nullptr;
    QCheckBox *CliBloqueado = nullptr, *Desativado = nullptr, *MalaDireta = nullptr;
    QComboBox *MostraTipoPes = nullptr, *cbTipoFiltro = nullptr;
    QLabel *Ativo = nullptr, *Usuario = nullptr, *StatusModo = nullptr, *StatusDica = nullptr,
           *MostraCidade = nullptr;
    QPlainTextEdit *Observacao = nullptr;
    QTableWidget *GridContatos = nullptr, *GridCliente = nullptr;
    QLineEdit *EdtPesquisa = nullptr;
    QWidget *BarraPesquisa = nullptr;
    cadastros::TFHistoricoCli *Historico = nullptr;
    TFDadosOftalmologicos *Oftalmologia = nullptr;

    // The mode buttons and the rest, as the clerk presses them.
    void clica(BotaoCliente b);
    void BtOkClick();
    void BtCancelarClick();
    void BtLocalizarClick();
    void PPesquisaEnderecoCep(); // F11
    void BtImprimirClick();
    void BtImportarClick();
    void BtIncluirFotoClick();
    // "&Ficha Cadastral ": the client's credit application, or a new one made from the client.
    void BtFichaCadastralClick();
    // "Copia dados do cliente": a new client from the data of one chosen in the client search.
    void PCopiaDadosCliente();
    void PMostraDados(const QString &codigo);
    // "Configurar Pesquisa" (right click on Pesquisa): the grid's columns, for ADMIN and MESTRE.
    void PesquisaClick();
    // A double click on the remarks enlarges them over the pages; Esc or a new mode puts them back.
    void ampliaObservacao(bool amplia);
    bool observacaoAmpliada() const { return m_observacaoAmpliada; }
    // The code, document, trade name or phone of the key entry was left with Enter.
    bool confereChave();

protected:
    bool FTeclaF7(int &) override;
    bool FTeclaF9(int &) override;
    bool FTeclaSetaAcima(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void constroi();
    void montaPaginas(); // the pages of the described fields
    void aplicaEstado();
    void limpaCampos();
    TelaCliente tela() const;
    void voltaDaTela(const TelaCliente &t);
    ClienteModelo modelo() const;
    void excluiNaTela();
    void escolheNaGrade();
    void navega(bool proximo);
    void carregaListas();
    db::Conexao &conexao() const;
    std::vector<QWidget *> camposDaPagina(int pagina) const;

    std::map<QString, QLineEdit *> m_edits;
    std::map<QString, TCampoCodificado *> m_codificados;
    std::map<BotaoCliente, QPushButton *> m_botoes;
    ParametrosCliente m_parametros;
    QString m_codigoNaTela, m_nomeNaTela;
    db::Conexao *m_conexao;
    bool m_observacaoAmpliada = false;
    int m_linhaObservacao = 0;
    QPointer<QWidget> m_focoAntesDoOk; // what Ok took the focus from
};

} // namespace clientes
