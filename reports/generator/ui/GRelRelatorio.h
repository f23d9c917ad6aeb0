#pragma once
// "Relatórios": a report printed from a user layout. The clerk picks the layout (its code, or by
// name in the list), fills its run-time parameters on the panel and prints to the screen or the
// printer; the layout decides everything on the page.

#include "reports/generator/execucao/Execucao.h"
#include "shell/ui/FrmBasico.h"

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace relatorios::expr {
class FuncoesUsuarioBanco;
}

namespace relatorios {

// The run-time parameter fields of a layout placed on the form's panel: built for a layout's rows,
// checked before a run (false: a field refused, its message shown and the field focused), their
// values, and freed.
class CamposParametros
{
public:
    virtual ~CamposParametros() = default;
    virtual void monta(const std::vector<execucao::LinhaParametroLayout> &linhas, QWidget *painel) = 0;
    virtual bool valida() = 0;
    virtual consultas::ValoresParametros valores() const = 0;
    virtual void libera() = 0;
};

class TFGRelRelatorio : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFGRelRelatorio(db::Conexao &conexao, QWidget *parent = nullptr);
    ~TFGRelRelatorio() override;

    QLineEdit *Usuario = nullptr;
    QLineEdit *CodLayout = nullptr;
    QComboBox *MostraLayout = nullptr;
    QWidget *PnlFiltros = nullptr;
    QPushButton *btImprimir = nullptr, *btLimpar = nullptr, *btSair = nullptr;

    bool FFiltraLayoutsUsuario();
    bool FSelecionaLayout();
    void PMontaParametros(int codigo);
    void btImprimirClick();
    void btLimparClick();
    void MostraLayoutClick();

    // What the last run ended with (the tests read it); SemDados before any.
    execucao::DesfechoLayout ultimoDesfecho() const { return m_desfecho; }

    // Where the runs write: the engine by default; a test records the lines.
    using FabricaSaida = std::function<std::unique_ptr<execucao::SaidaLayout>(const QString &opcao)>;
    static FabricaSaida &fabricaSaida();
    // The parameter fields' builder: none installed, a layout with parameters is refused.
    using FabricaCampos = std::function<std::unique_ptr<CamposParametros>(db::Conexao &, QWidget *form)>;
    static FabricaCampos &fabricaCampos();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CodLayoutChange();
    void preencheLista();
    void ordenaTabulacao();
    void recusaCodigo(const QString &mensagem);
    const execucao::Layout *layoutDoCodigo(int codigo) const;

    db::Conexao &m_cx;
    std::unique_ptr<expr::FuncoesUsuarioBanco> m_funcoes;
    std::unique_ptr<CamposParametros> m_campos;
    std::vector<execucao::Layout> m_layouts;
    int m_escolhido = -1; // the accepted layout's code
    bool m_temParametros = false;
    QString m_nivel = QStringLiteral("3");
    execucao::DesfechoLayout m_desfecho = execucao::DesfechoLayout::SemDados;
};

// Puts the form on its menu item.
void instalaFormsGerador();

} // namespace relatorios
