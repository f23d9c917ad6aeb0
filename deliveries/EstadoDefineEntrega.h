#pragma once

#include "deliveries/PlanoEntrega.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The delivery definition screen without widgets: the grid's lines, the type changes, regrouping, the
// split's lines put in, the date checks and the confirmation with its releases and log.
namespace entregas {

struct LinhaDefine
{
    QString CodProd, Descricao;
    Decimal Quantidade;
    QString Tipo;
    QString Data; // "dd/mm/yyyy" as typed; "  /  /    " or empty when none
    QString Observacao, Filial, DescStatus, TipoOrigem, Status;
    bool caminhao = false;
};

// A refusal the screen shows, with the cell to go to (column -1: the grid only).
struct RecusaDefine : shell::Recusa
{
    int linha = -1, coluna = -1;
};

class EstadoDefineEntrega
{
public:
    enum Coluna
    {
        ColProduto,
        ColDescricao,
        ColQtde,
        ColTipo,
        ColData,
        ColObservacao,
        ColFilial,
        ColStatus,
        ColTipoOrigem
    };

    // Status text by code (FDescricaoStatus on the screen's connection).
    std::function<QString(const QString &)> descricaoStatus;
    // Truck product by code (unit of sale equals PARAMENTREGA.UNIDADECAMINHAO).
    std::function<bool(const QString &)> ehCaminhao;
    // Whether an event asks a release (FEventoPedeSenha).
    std::function<bool(int)> eventoPedeSenha;

    // One line per plan row, empty lines dropped.
    void PMostraGrade(const std::vector<LinhaPlano> &plano);
    // A type key on the type column: false when the line is a truck line (nothing changes). The type is
    // set; what "C" and "L" still need is asked by the screen, then PAplicaTipoEntrega.
    bool FDefineTipo(int linha, const QString &tipo);
    // After the type changed: `escolha` is the branch of "L" or nullopt when that dialog was cancelled
    // (the origin type comes back). The status text follows the final type.
    void PAplicaTipoEntrega(int linha, const std::optional<QString> &escolha = QString());
    // Double click on the type: R <-> E; a truck line is refused.
    std::optional<RecusaDefine> FAlternaTipo(int linha, const QDate &hoje);
    std::optional<RecusaDefine> FReagrupa(int linha);
    // Before the split dialog opens; nullopt when the line may be split.
    std::optional<RecusaDefine> FPodeRedistribuir(int linha, const QString &documento) const;
    // The split's lines from the current line down.
    struct LinhaSplit
    {
        Decimal Quantidade;
        QDate Data;
        QString Observacao;
    };
    void PAplicaRedistribuicao(int linha, const std::vector<LinhaSplit> &linhas);
    // The planned date of a line; may correct the cell (today or cleared) as the refusal says. `anoBase`:
    // the session's century pivot; a suspicious year comes back as the refusal's warning.
    std::optional<RecusaDefine> FValidaDataPrevista(int linha, const QDate &hoje, int anoBase);

    // "&Confirma" up to the release: dates, then the release texts of events 5 and 7. Returns a refusal
    // or nullopt; `precisaLiberacao` tells whether any release text is set.
    std::optional<RecusaDefine> FConfereDatas(const QDate &hoje, int anoBase);
    void PMontaLiberacoes();
    bool precisaLiberacao() const;
    // After the releases: log rows of the released lines, the line checks, then the plan. A refusal
    // leaves the plan untouched.
    std::optional<RecusaDefine> FConfirma(const QDate &hoje, const QString &documento, const QTime &agora,
                                          std::vector<LinhaPlano> &plano, std::vector<LogPlano> &log);

    QString mascaraQuantidade;
    std::vector<LinhaDefine> linhas;
    QString modoEdicao; // "I" after a change
    std::array<QString, 26> liberacoes;

private:
    QString statusDoTipo(const QString &tipo, const QString &atual) const;
    bool caminhao(const QString &codProd) const { return ehCaminhao && ehCaminhao(codProd); }
};

} // namespace entregas
