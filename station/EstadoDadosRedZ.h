#pragma once

#include "shell/cadastro/Modos.h"
#include "shell/nucleo/Recusa.h"
#include "station/DadosRedZ.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The Reduction Z day-data form without its widgets: the mode, what each field holds and whether
// it can be typed in, the buttons the mode allows, the field to focus, and the checks a field runs
// when it is left with Enter (run again by Ok). What they say is kept in `mensagens` for the form. The
// form (station/ui/DadosRedZ.h) copies the fields in, calls these and shows what they say; the
// user's level is laid on the buttons by the form.
namespace posto {

enum class CampoRedZ
{
    Nenhum,
    Ecf,
    Data,
    Numero,
    GrandeTotal,
    PesqEcf,
    PesqData,
    Grade,
    Ok,
    Cancelar,
    Incluir,
};

enum class BotaoRedZ
{
    Inc,
    Alt,
    Exc,
    Cons,
    Lista,
    Pesq,
    Ok,
    Cancelar,
};
inline constexpr int QuantidadeBotoesRedZ = 8;

inline const QString PerguntaExclusaoRedZ = QStringLiteral("Confirma exclusão destes Dados ?");

class TEstadoDadosRedZ
{
public:
    // The branch new rows carry and whose rows (and older "00" ones) are seen; the session's century
    // pivot of typed dates.
    TEstadoDadosRedZ(db::Conexao &conexao, const QString &codEmpresa, int anoBase);

    // The fields as typed. `data` is "dd/mm/yyyy" or the blank mask.
    QString ecf, data, numero;
    std::array<Decimal, QuantidadeValoresRedZ> valores{};
    QString pesqEcf, pesqData;
    std::vector<DadosRedZ> encontrados; // the search grid

    shell::ModoTela modo = shell::ModoTela::Nenhum;
    bool pesquisa = false;   // the search panel is in use
    bool consultada = false; // a row chosen by consultation is shown
    QString status;          // the first status panel
    bool chaveHabilitada = false, numeroHabilitado = false, valoresHabilitados = false;
    CampoRedZ foco = CampoRedZ::Incluir;
    // The stored row the form shows: Alteração and Exclusão work on its branch, printer and date.
    std::optional<DadosRedZ> mostrado;
    // What the last calls have to say, in order; the form shows them and empties the list.
    std::vector<shell::Aviso> mensagens;

    bool habilitado(BotaoRedZ b) const { return m_botoes[std::size_t(b)]; }

    // The initial state: no mode, fields cleared and disabled, the six mode buttons on. Cancelar,
    // Voltar and Esc in a mode come here; so does activating the window while no mode is on.
    void PEstadoInicial();
    // Inclusão, Alteração, Exclusão, Consulta or Pesquisa. All but Inclusão are refused while the
    // branch sees no row. False when refused.
    bool PExecutaOpcao(shell::ModoTela novoModo);

    // Enter on each field; false keeps the focus there.
    bool ECFExit();
    void NumUltRedExit();
    bool DtUltRedExit();
    void PesqEcfExit();
    bool PesqDataExit();
    // Enter (or a double click) on a row of the search grid.
    void escolhePesquisa(int linha);
    void btLimpar();

    // Ok by mode: the key checks again, then the save or the deletion. True when something was written.
    // The deletion is asked by the form first (PerguntaExclusaoRedZ, when perguntaExclusao()); No
    // does not call this.
    bool BtOk();
    bool perguntaExclusao() const;
    // Esc: true when the form may close (no mode on), else the initial state.
    bool esc();

    // What the fields hold as a row of the form's branch (or of the row shown).
    DadosRedZ dadosDosCampos() const;

private:
    void define(BotaoRedZ b, bool ligado) { m_botoes[std::size_t(b)] = ligado; }
    void botoesModo(bool ligados);
    void limpaCampos();
    void mostra(const DadosRedZ &d);
    void voltaAoEcf();
    void consultaMostrada();
    bool dataValida(QString &texto, QDate &valor, bool embrancoPermitido);
    void aviso(const QString &texto);
    bool grava();

    db::Conexao &m_cx;
    QString m_empresa;
    int m_anoBase = 0;
    std::array<bool, QuantidadeBotoesRedZ> m_botoes{};
};

} // namespace posto
