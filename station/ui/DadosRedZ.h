#pragma once

#include "shell/ui/FrmCadastroBasico.h"
#include "station/DadosRedZ.h"

#include <array>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace shell {
class EditorData;
class EditorValor;
} // namespace shell

// "Cadastro de Dados Gerais da Redução Z": the counters of each fiscal printer's Reduction Z keyed
// by hand, and their listing. A register on the base form (posto::descricaoDadosRedZ()) whose rows
// are read and written through station/DadosRedZ.h: the key is the branch, the printer and the date,
// and the branch also sees the older "00" rows. Its search asks for a printer and a date above the grid.
namespace posto {

class TFDadosRedZ : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFDadosRedZ(db::Conexao &conexao, QWidget *parent = nullptr);

    // The key's parts and the fields, under their control names.
    QLineEdit *ECF = nullptr;
    shell::EditorData *DtUltRed = nullptr;
    QLineEdit *NumUltRed = nullptr;
    // "Grande Total" ... "Acréscimos Financ.", in the order of ColunasValoresRedZ.
    std::array<shell::EditorValor *, QuantidadeValoresRedZ> Valores{};
    // The search's printer and date above the grid, and Limpar beside them.
    QWidget *PainelPesquisa = nullptr;
    QLineEdit *PesqECF = nullptr;
    shell::EditorData *PesqDtUltRed = nullptr;
    QPushButton *BtLimpar = nullptr;

    // The stored row on screen: Alteração and Exclusão work on its branch, printer and date.
    const std::optional<DadosRedZ> &mostrado() const { return m_mostrado; }
    // The rows of the last search, as the grid lists them.
    const std::vector<DadosRedZ> &encontrados() const { return m_encontrados; }

protected:
    bool FLocalizaChave() override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    // The writers of station/DadosRedZ.h run each in a transaction of their own.
    bool FEscritaPropria() const override { return true; }
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    void PFocaCampoSeguinte() override;
    void PMostraBotoes() override;
    void PPreencheGradePesquisa() override;
    void PImprimeLista(shell::PedidoLista &pedido) override;
    bool FTeclaEnter(int &tecla) override;

private:
    // The branch sees no row of its own nor an older one.
    bool tabelaVazia() override;
    // A key left otherwise than by Enter on the date (the focus moved away after Enter on the
    // printer): the printer and the date checked all the same, before the key is looked up.
    bool recusaChave() override;
    // Enter on the date, and Ok with the key still open: the printer typed and the date valid (blank
    // refused), completed in the field; false when refused, the field focused.
    bool confereChaveNaTela();
    // The search's date (blank allowed), then its rows in the grid; none: said, the search emptied.
    void pesquisa();
    void limpaPesquisa();
    // The amounts shown with their thousands, as the listing prints them.
    void formataValor(shell::EditorValor *v);
    DadosRedZ dadosDaTela() const;
    // A write refused by the writer (the row taken or gone meanwhile): the mode back at its key, what
    // was typed in an Inclusão kept for the key to be corrected.
    void voltaAChave();

    db::Conexao &m_cx;
    std::optional<DadosRedZ> m_lido; // found by the key, shown by PMostraDados
    std::optional<DadosRedZ> m_mostrado;
    std::vector<DadosRedZ> m_encontrados;
    shell::EstadoCadastro m_estadoAntes = shell::EstadoCadastro::Ocioso; // the machine's, before the last
};

} // namespace posto
