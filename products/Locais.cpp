#include "Locais.h"

#include "Classificacao.h"

#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>

namespace produtos {

using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using namespace cadastros::campos;

namespace {

const shell::ListaCadastro &listaLocais()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio Localizacao de Produtos"),
        .largura = 82,
        .colunas = {{.campo = QStringLiteral("CODLOCAL"),
                     .coluna = 0,
                     .titulo = QStringLiteral("Codigo"),
                     .colunaTitulo = 1},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 45,
                     .titulo = QStringLiteral("Descricao")}},
    };
    return l;
}

} // namespace

QString FCodigoLocal(const QString &digitado)
{
    static const QRegularExpression numero(QStringLiteral("^[0-9]+$"));
    const QString t = digitado.trimmed();
    return numero.match(t).hasMatch() ? shell::FZeroEsquerda(t, 8) : t.toUpper();
}

const DescricaoCadastro &descricaoLocais()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CdLocProd"),
        .titulo = QStringLiteral("Cadastro de Localização de Produtos"),
        .tabela = QStringLiteral("LOCPROD"),
        .entidade = QStringLiteral("Localização;a"),
        .chave = maiusculo(texto("CODLOCAL", 8, "Código")),
        .normalizaChave = FCodigoLocal,
        .campos = {exigido(maiusculo(texto("DESCRICAO", 20, "Descrição", true)),
                           shell::kMsgDescricaoEmBranco)},
        .mensagens = {.chaveEmBranco = shell::kMsgCodigoEmBranco,
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastrado,
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastrado,
                      .tabelaVazia = QStringLiteral("Não existe nenhuma localização cadastrada."),
                      .confirmaExclusao = shell::kMsgConfirmaExclusao,
                      .tabelaVaziaPorModo = {{QStringLiteral("N"),
                                              QStringLiteral("Não existe nenhum produto cadastrado!")}}},
        .lista = &listaLocais(),
        // Stock moved through a location keeps its code: refused on every way to delete it.
        .bloqueiosExclusao = {{QStringLiteral("MOVESTOQUELOCAL"), QStringLiteral("CODLOCALIZACAO"),
                               QStringLiteral("Não é permitida á exclusão de localização que tenham "
                                              "movimentações.")}},
        .excluiNaPesquisa = true,
        .registraMudanca = integracaoEm(QStringLiteral("LocProd")),
    };
    return d;
}

} // namespace produtos
