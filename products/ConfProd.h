#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>

// The settings that govern the product register (PARAFAT and PARACAD rows) and the bulk ISS
// change of the services, as the product settings dialog edits them.
namespace produtos {

// How a sale price of zero is taken on the product form: PARAFAT.PRECOPRODUTO1..4.
enum class AceitePrecoZero
{
    Obrigatorio = 0,
    AceitaAvisa = 1,
    AceitaSemAviso = 2
};

struct ConfiguracaoProduto
{
    // PARAFAT
    bool RepetirRef = false;
    bool RepetirRefFabric = false;
    bool CalcTxLucro = false;
    bool CalcPrecoVenda = false;
    bool UsarIcmLucroProduto = false;
    bool NaoMostraProdMens = false; // stored inverted in MENSPROD: ticked is "N"
    bool AceitaCustoZero = false;
    bool CustoAcumulado = false;
    int DecimaisPrecosProduto = 0;
    QString NomeSegundaMoeda;
    std::array<AceitePrecoZero, 4> PrecoProduto{
        AceitePrecoZero::AceitaSemAviso, AceitePrecoZero::AceitaSemAviso, AceitePrecoZero::AceitaSemAviso,
        AceitePrecoZero::AceitaSemAviso};
    bool PrecoPorFilial = false; // shown, never changed here
    // PARACAD
    bool UsaDolar = false; // CODMOEDADOLAR "02"; "01" otherwise
    int DecimaisPrecoCusto = 0;
    QString CalcPVMedioCusto = QStringLiteral("N"); // "N" cost, "S" average, "U" suggestion
    bool TributacaoIcmsEmpresa = false;
    bool AcrescentaIpi = false; // DADOSESTATISTICOSIPINFENT
};

// What the price and cost columns keep (NUMERIC(18,4)) and the integration rows carry (the value
// times 10000): a fifth decimal would be lost on saving.
inline constexpr int MaximoDecimais = 4;
inline const QString TextoMaximoDecimais =
    QStringLiteral("Número de casas decimais não pode ser superior a 4.");

// The stored price rule as the dialog shows it: empty or not 0..2 gives "Aceitar sem avisar".
AceitePrecoZero FRegraPreco(const QString &armazenado);
// "N" stays "N", "S" stays "S", anything else is the suggestion "U".
QString FBaseCalculoPreco(const QString &armazenado);

ConfiguracaoProduto FCarregaConfProd(db::Conexao &conexao);
// Both rows in one transaction: a failure of either leaves both as they were (thrown as
// ErroNegocio "Erro ao gravar as configurações de produto:\rMotivo: " + the cause).
void PGravaConfProd(db::Conexao &conexao, const ConfiguracaoProduto &conf);

// The ISS rate of every service (TIPOPROD "S"), within the group and subgroup when given (their
// codes padded to 3). Its own transaction; returns the products changed.
int PAlteraAliquotaIss(db::Conexao &conexao, const Decimal &aliquota, const QString &codGrupo = {},
                       const QString &codSubGrupo = {});

// The settings and the rates are the whole installation's: only a user with total access to the
// product register ("3" on FCDPROD; ADMIN and MESTRE always) changes them. Managers see the dialog.
bool FPodeConfigurarProduto(const QString &nivelCadastroProdutos);
inline const QString TextoSemAcessoConfProd = QStringLiteral(
    "Somente um usuário com acesso total ao cadastro de produtos pode alterar estas configurações.");

} // namespace produtos
