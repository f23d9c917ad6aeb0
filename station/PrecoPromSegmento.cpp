#include "PrecoPromSegmento.h"
#include "GravaEmTransacao.h"

#include "registers/AcessoCadastros.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"

#include <algorithm>

namespace posto {

namespace {

bool temPrecos(db::Conexao &c, const QString &segmento)
{
    return !c.consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM SEGMPROM WHERE CODSEGMENTO = :S"),
                        {{QStringLiteral("S"), segmento}})
                .vazio();
}

QString exigeSegmento(const QString &codSegmento)
{
    const QString s = codSegmento.trimmed();
    if (s.isEmpty())
        throw shell::ErroNegocio(posto::kMsgSegmentoEmBranco);
    return s;
}

} // namespace

const shell::DescricaoCadastro &descricaoPrecosSegmento()
{
    static const shell::ListaCadastro lista{
        .titulo = QStringLiteral("Relatorio de Preços Promocionais"),
        .largura = 101,
        .colunas = {{.campo = QStringLiteral("CODSEGMENTO"),
                     .coluna = 0,
                     .titulo = QStringLiteral("SEGMENTO")}},
    };
    static const shell::DescricaoCadastro d{
        .nomeForm = QStringLiteral("FPrecoPromSegm"),
        .titulo = QStringLiteral("Preços Promocionais por Segmento de Mercado"),
        .tabela = QStringLiteral("SEGMPROM"),
        .entidade = QStringLiteral("Segmento;o"),
        .chave = {.campo = QStringLiteral("CODSEGMENTO"),
                  .tipo = shell::TipoCampo::Codigo,
                  .largura = 3,
                  .rotulo = QStringLiteral("Segmento")},
        .mensagens = {.chaveEmBranco = posto::kMsgSegmentoEmBranco,
                      .chaveJaCadastrada =
                          QStringLiteral("Já existem preços promocionais cadastrados para este segmento!"),
                      .chaveNaoCadastrada =
                          QStringLiteral("Não existem preços promocionais cadastrados para este segmento!"),
                      .tabelaVazia = posto::kMsgSemPrecosPromocionais,
                      .confirmaExclusao =
                          QStringLiteral("Confirma Exclusão dos Preços Promocionais do Cliente ?")},
        .lista = &lista,
    };
    return d;
}

QString FValidaSegmentoProm(db::Conexao &conexao, const QString &digitado, shell::ModoTela modo,
                            QString &codigo)
{
    codigo.clear();
    if (digitado.trimmed().isEmpty())
        return posto::kMsgSegmentoEmBranco;
    const QString s = shell::FZeroEsquerda(digitado, 3);
    if (!cadastros::FSegmentoCadastrado(conexao, s))
        return QStringLiteral("Segmento não cadastrado !");
    const bool tem = temPrecos(conexao, s);
    if (modo == shell::ModoTela::Inclusao && tem)
        return QStringLiteral("Já existem preços promocionais cadastrados para este segmento!");
    if (modo != shell::ModoTela::Inclusao && !tem)
        return QStringLiteral("Não existem preços promocionais cadastrados para este segmento!");
    codigo = s;
    return {};
}

std::vector<PrecoSegmento> FLePrecosSegmento(db::Conexao &conexao, const QString &codSegmento)
{
    std::vector<PrecoSegmento> l;
    for (const db::Linha &r : conexao.consultar(
             QStringLiteral(
                 "SELECT SEGMPROM.CODPROD, SEGMPROM.PRECOPROM, PRODUTO.DESCRICAO AS PRODUTO FROM SEGMPROM "
                 "LEFT JOIN PRODUTO ON (SEGMPROM.CODPROD = PRODUTO.CODPROD) "
                 "WHERE (SEGMPROM.CODSEGMENTO = :PCODSEGMENTO) "
                 "ORDER BY SEGMPROM.CODSEGMENTO, SEGMPROM.CODPROD, SEGMPROM.CODGRADE"),
             {{QStringLiteral("PCODSEGMENTO"), codSegmento.trimmed()}}))
        l.push_back({r.texto(u"CODPROD").trimmed(), r.texto(u"PRODUTO").trimmed(), r.decimal(u"PRECOPROM")});
    return l;
}

void PGravaPrecosSegmento(db::Conexao &conexao, const QString &codSegmento,
                          const std::vector<PrecoSegmento> &precos)
{
    const QString s = exigeSegmento(codSegmento);
    if (std::none_of(precos.begin(), precos.end(),
                     [](const PrecoSegmento &p) { return !p.codProd.trimmed().isEmpty(); }))
        throw shell::ErroNegocio(posto::kMsgSemProdutoNaLista);
    PGravaEmTransacao(conexao, QStringLiteral("Erro ao gravar os preços promocionais do segmento:\r"), [&] {
        conexao.executar(QStringLiteral("DELETE FROM SEGMPROM WHERE CODSEGMENTO = :S"),
                         {{QStringLiteral("S"), s}});
        for (const PrecoSegmento &p : precos) {
            if (p.codProd.trimmed().isEmpty())
                continue;
            if (p.preco.sinal() <= 0)
                throw shell::ErroNegocio(posto::kMsgPrecoPromocionalZero);
            conexao.executar(
                QStringLiteral("INSERT INTO SEGMPROM (CODSEGMENTO, CODPROD, CODGRADE, PRECOPROM) "
                               "VALUES (:S, :P, '0000', :V)"),
                {{QStringLiteral("S"), s},
                 {QStringLiteral("P"), p.codProd.trimmed()},
                 {QStringLiteral("V"), p.preco}});
        }
    });
}

void PExcluiPrecosSegmento(db::Conexao &conexao, const QString &codSegmento)
{
    const QString s = exigeSegmento(codSegmento);
    PGravaEmTransacao(conexao, QStringLiteral("Erro ao excluir os preços promocionais do segmento:\r"), [&] {
        conexao.executar(QStringLiteral("DELETE FROM SEGMPROM WHERE CODSEGMENTO = :S"),
                         {{QStringLiteral("S"), s}});
    });
}

std::vector<SegmentoComPreco> FSegmentosComPreco(db::Conexao &conexao)
{
    std::vector<SegmentoComPreco> l;
    for (const db::Linha &r : conexao.consultar(QStringLiteral(
             "SELECT SEGMPROM.CODSEGMENTO, CADSEGM.DESCRICAO FROM SEGMPROM "
             "LEFT JOIN CADSEGM ON (SEGMPROM.CODSEGMENTO = CADSEGM.CODSEGMENTO) "
             "GROUP BY SEGMPROM.CODSEGMENTO, CADSEGM.DESCRICAO ORDER BY SEGMPROM.CODSEGMENTO")))
        l.push_back({r.texto(u"CODSEGMENTO").trimmed(), r.texto(u"DESCRICAO").trimmed()});
    return l;
}

shell::PedidoLista FRelatorioPrecosSegmento(db::Conexao &conexao, const shell::Sessao &sessao)
{
    shell::PedidoLista p =
        shell::FPedidoListaAtual(sessao, QStringLiteral("Relatorio de Preços Promocionais"));
    p.largura = 101;
    p.opcaoMenu = QStringLiteral("FPrecoPromSegm");
    const QString igual = shell::FReplica(QStringLiteral("="), p.largura);
    bool primeiro = true;
    for (const SegmentoComPreco &s : FSegmentosComPreco(conexao)) {
        if (!primeiro) {
            p.linhas.push_back({});
            p.linhas.push_back({});
        }
        primeiro = false;
        p.linhas.push_back(
            {{{0, QStringLiteral("SEGMENTO: ") + s.codigo + QStringLiteral(" - ") + s.descricao}}});
        p.linhas.push_back({{{0, igual}}});
        p.linhas.push_back({{{0, QStringLiteral("CODIGO")},
                             {10, QStringLiteral("PRODUTO")},
                             {90, QStringLiteral("PRECO PROM.")}}});
        p.linhas.push_back({{{0, igual}}});
        for (const PrecoSegmento &pr : FLePrecosSegmento(conexao, s.codigo))
            p.linhas.push_back({{{0, pr.codProd},
                                 {10, pr.descricao},
                                 {90, shell::FFormataNumero(QStringLiteral("#######0.00"), pr.preco)}}});
    }
    return p;
}

} // namespace posto
