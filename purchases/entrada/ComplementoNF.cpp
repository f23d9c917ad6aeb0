#include "ComplementoNF.h"

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/MensagensCompras.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

QString tr(const char *texto)
{
    return QString::fromUtf8(texto);
}

QString nomeTabela(TabelaSped t)
{
    switch (t) {
    case TabelaSped::EnergiaConsumo:
        return QStringLiteral("SPEDENERGIACCONSUMO");
    case TabelaSped::EnergiaLigacao:
        return QStringLiteral("SPEDENERGIATPLIGACAO");
    case TabelaSped::EnergiaTensao:
        return QStringLiteral("SPEDENERGIAGTENSAO");
    case TabelaSped::Assinante:
        return QStringLiteral("SPEDCOMUNITPASSINANTE");
    case TabelaSped::AguaConsumo:
        break;
    }
    return QStringLiteral("SPEDAGUACCONSUMO");
}

// The header table of the kind: a fixed choice, never a text from outside.
QString tabelaCabecalho(const QString &prodMat)
{
    return prodMat == QLatin1String("M") ? QStringLiteral("NFENTRCMAT") : QStringLiteral("NFENTRC");
}

qint64 inteiroOuZero(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

void TCompDadosNFDAO::PExcluir(const TChaveComplDadosNF &chave)
{
    shell::exigeTransacao(m_cx, QStringLiteral("TCompDadosNFDAO::PExcluir"));
    m_cx.executar(QStringLiteral("DELETE FROM NFENTRCCOMPL WHERE CODEMPRESA = :PCODEMPRESA AND CODFORNEC = "
                                 ":PCODFORNEC AND NUMERONF = :PNUMERONF AND PRODMAT = :PPRODMAT"),
                  {{QStringLiteral("PCODEMPRESA"), chave.CodEmpresa},
                   {QStringLiteral("PCODFORNEC"), chave.CodFornec},
                   {QStringLiteral("PNUMERONF"), chave.NumeroNF},
                   {QStringLiteral("PPRODMAT"), chave.ProdMat}});
}

void TCompDadosNFDAO::PIncluir(const TCompDadosNF &d)
{
    shell::exigeTransacao(m_cx, QStringLiteral("TCompDadosNFDAO::PIncluir"));
    m_cx.executar(
        QStringLiteral("INSERT INTO NFENTRCCOMPL (CODEMPRESA, CODFORNEC, NUMERONF, PRODMAT, ALIQICMS, "
                       "CLASSECONSUMO, TIPOLIGACAO, GRUPOTENSAO, TIPOASSINANTE) VALUES (:PCODEMPRESA, "
                       ":PCODFORNEC, :PNUMERONF, :PPRODMAT, :PALIQICMS, :PCLASSECONSUMO, "
                       ":PTIPOLIGACAO, :PGRUPOTENSAO, :PTIPOASSINANTE)"),
        {{QStringLiteral("PCODEMPRESA"), d.CodEmpresa},
         {QStringLiteral("PCODFORNEC"), d.CodFornec},
         {QStringLiteral("PNUMERONF"), d.NumeroNF},
         {QStringLiteral("PPRODMAT"), d.ProdMat},
         {QStringLiteral("PALIQICMS"), d.AliqIcms},
         {QStringLiteral("PCLASSECONSUMO"), d.ClasseConsumo},
         {QStringLiteral("PTIPOLIGACAO"), inteiroOuZero(d.TipoLigacao)},
         {QStringLiteral("PGRUPOTENSAO"), d.GrupoTensao},
         {QStringLiteral("PTIPOASSINANTE"), inteiroOuZero(d.TipoAssinante)}});
}

void TCompDadosNFDAO::PCarregar(TCompDadosNF &dados, const TChaveComplDadosNF &chave)
{
    // A read: the entry shown loads it with or without a transaction of its own.
    const db::Resultado r = m_cx.consultar(
        QStringLiteral("SELECT * FROM NFENTRCCOMPL WHERE NUMERONF = :PNUMERONF AND CODEMPRESA = :PCODEMPRESA "
                       "AND CODFORNEC = :PCODFORNEC AND PRODMAT = :PPRODMAT"),
        {{QStringLiteral("PNUMERONF"), chave.NumeroNF},
         {QStringLiteral("PCODEMPRESA"), chave.CodEmpresa},
         {QStringLiteral("PCODFORNEC"), chave.CodFornec},
         {QStringLiteral("PPRODMAT"), chave.ProdMat}});
    if (r.vazio())
        return;
    const db::Linha &l = r.primeira();
    dados.PAtribuiNumeroNF(l.texto(u"NUMERONF").trimmed());
    dados.PAtribuiCodEmpresa(l.texto(u"CODEMPRESA").trimmed());
    dados.PAtribuiCodFornec(l.texto(u"CODFORNEC").trimmed());
    dados.PAtribuiProdMat(chave.ProdMat);
    dados.PAtribuiAliqIcms(l.decimal(u"ALIQICMS"));
    dados.PAtribuiClasseConsumo(l.texto(u"CLASSECONSUMO").trimmed());
    dados.PAtribuiTipoLigacao(l.nulo(u"TIPOLIGACAO") ? QString()
                                                     : QString::number(l.inteiro(u"TIPOLIGACAO")));
    dados.PAtribuiGrupoTensao(l.texto(u"GRUPOTENSAO").trimmed());
    dados.PAtribuiTipoAssinante(l.nulo(u"TIPOASSINANTE") ? QString()
                                                         : QString::number(l.inteiro(u"TIPOASSINANTE")));
}

PaginaComplemento FPaginaDoModelo(const QString &modelo)
{
    const QString m = modelo.trimmed().toUpper();
    if (m == QLatin1String("06"))
        return PaginaComplemento::Modelo06;
    if (m == QLatin1String("21"))
        return PaginaComplemento::Modelo21;
    if (m == QLatin1String("22"))
        return PaginaComplemento::Modelo22;
    if (m == QLatin1String("28"))
        return PaginaComplemento::Modelo28;
    if (m == QLatin1String("29"))
        return PaginaComplemento::Modelo29;
    for (const char *t : {"07", "08", "8B", "09", "10", "11", "26", "27"})
        if (m == QLatin1String(t))
            return PaginaComplemento::ModeloXX;
    return PaginaComplemento::Nenhuma;
}

int FLarguraCodigo(TabelaSped t)
{
    return t == TabelaSped::EnergiaLigacao || t == TabelaSped::Assinante ? 1 : 2;
}

std::vector<CodigoSped> FCodigosSped(db::Conexao &conexao, TabelaSped t)
{
    std::vector<CodigoSped> v;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM %1 ORDER BY CODIGO").arg(nomeTabela(t)));
    for (int i = 0; i < r.quantidade(); ++i)
        v.push_back({r[i].texto(u"CODIGO").trimmed(), r[i].texto(u"DESCRICAO").trimmed()});
    return v;
}

std::optional<CodigoSped> FLocalizaCodigoSped(db::Conexao &conexao, TabelaSped t, const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const QString codigo = shell::FZerosEsquerdaNFe(texto.trimmed(), FLarguraCodigo(t));
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM %1 WHERE CODIGO = :PCODIGO").arg(nomeTabela(t)),
        {{QStringLiteral("PCODIGO"), codigo}});
    if (r.vazio())
        return std::nullopt;
    return CodigoSped{codigo, r.primeira().texto(u"DESCRICAO").trimmed()};
}

shell::Recusa FValidaAliquota(const Decimal &aliquota)
{
    if (aliquota < Decimal())
        return shell::Recusa::de(tr(kMsgAliquotaComplMenorZero));
    if (aliquota > Decimal(100))
        return shell::Recusa::de(tr(kMsgAliquotaComplAte100));
    return {};
}

shell::Recusa FValidaDados(db::Conexao &conexao, PaginaComplemento pagina, DadosDigitados &d,
                           TCompDadosNF &dados)
{
    if (d.aliquota < Decimal())
        return shell::Recusa::de(tr(kMsgAliquotaComplMenorZero));
    if (d.aliquota > Decimal(100))
        return shell::Recusa::de(tr(kMsgAliquotaComplMenor100));
    dados.PAtribuiAliqIcms(d.aliquota);

    struct Codigo
    {
        QString *texto;
        TabelaSped tabela;
        const char *campo, *mensagem;
        void (TCompDadosNF::*guarda)(const QString &);
    };
    std::vector<Codigo> codigos;
    switch (pagina) {
    case PaginaComplemento::Modelo06:
        codigos = {{&d.classeConsumo, TabelaSped::EnergiaConsumo, "EdtClasseDecons",
                    kMsgClasseEnergiaEmBranco, &TCompDadosNF::PAtribuiClasseConsumo},
                   {&d.tipoLigacao, TabelaSped::EnergiaLigacao, "EdtCodTipoLigacao", kMsgTipoLigacaoEmBranco,
                    &TCompDadosNF::PAtribuiTipoLigacao},
                   {&d.grupoTensao, TabelaSped::EnergiaTensao, "EdtCodGrupoTensao", kMsgGrupoTensaoEmBranco,
                    &TCompDadosNF::PAtribuiGrupoTensao}};
        break;
    case PaginaComplemento::Modelo21:
    case PaginaComplemento::Modelo22:
        codigos = {{&d.tipoAssinante, TabelaSped::Assinante,
                    pagina == PaginaComplemento::Modelo21 ? "EdtTipoAssinante" : "EdtTipoAssinante1",
                    kMsgTipoAssinanteEmBranco, &TCompDadosNF::PAtribuiTipoAssinante}};
        break;
    case PaginaComplemento::Modelo28:
        codigos = {{&d.classeConsumo, TabelaSped::EnergiaConsumo, "EdtConsumoGas", kMsgClasseGasEmBranco,
                    &TCompDadosNF::PAtribuiClasseConsumo}};
        break;
    case PaginaComplemento::Modelo29:
        codigos = {{&d.classeConsumo, TabelaSped::AguaConsumo, "EdtConsumoAgua", kMsgClasseAguaEmBranco,
                    &TCompDadosNF::PAtribuiClasseConsumo}};
        break;
    default:
        return {};
    }
    for (const Codigo &c : codigos) {
        const QString campo = QString::fromLatin1(c.campo);
        // The water classes begin at "00", a class like any other.
        const bool zeroValido = c.tabela == TabelaSped::AguaConsumo;
        const QString t = c.texto->trimmed();
        if (t.isEmpty() || (!zeroValido && t.count(QLatin1Char('0')) == t.size()))
            return shell::Recusa::de(tr(c.mensagem), campo);
        const std::optional<CodigoSped> achado = FLocalizaCodigoSped(conexao, c.tabela, *c.texto);
        if (!achado) {
            c.texto->clear();
            return shell::Recusa::de(tr(kMsgCodigoSpedNaoCadastrado), campo).limpando();
        }
        *c.texto = achado->codigo;
        (dados.*c.guarda)(achado->codigo);
    }
    return {};
}

QString FModeloNotaGravada(db::Conexao &conexao, const TChaveComplDadosNF &chave)
{
    const QString tabela = tabelaCabecalho(chave.ProdMat);
    if (!shell::FExisteTabela(conexao, tabela))
        return {};
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT MODELO FROM %1 WHERE CODEMPRESA = :PCODEMPRESA AND CODFORNEC = :PCODFORNEC AND "
            "NUMERONF = :PNUMERONF")
            .arg(tabela),
        {{QStringLiteral("PCODEMPRESA"), chave.CodEmpresa},
         {QStringLiteral("PCODFORNEC"), chave.CodFornec},
         {QStringLiteral("PNUMERONF"), chave.NumeroNF}});
    return r.vazio() ? QString() : r.primeira().texto(u"MODELO").trimmed();
}

void PGravaComplementoNF(db::Conexao &conexao, const TChaveComplDadosNF &chaveEntrada,
                         const std::optional<TCompDadosNF> &complemento, bool gravando)
{
    TCompDadosNFDAO dao(conexao);
    dao.PExcluir(chaveEntrada);
    if (!gravando || !complemento || complemento->AliqIcms <= Decimal())
        return;
    // Stored under the entry being saved, whatever key the dialog was opened with.
    TCompDadosNF d = *complemento;
    d.PAtribuiCodEmpresa(chaveEntrada.CodEmpresa);
    d.PAtribuiCodFornec(chaveEntrada.CodFornec);
    d.PAtribuiNumeroNF(chaveEntrada.NumeroNF);
    d.PAtribuiProdMat(chaveEntrada.ProdMat);
    dao.PIncluir(d);
}

std::optional<TCompDadosNF> PCarregaComplementoNF(db::Conexao &conexao, const TChaveComplDadosNF &chave)
{
    TCompDadosNF d;
    d.PAtribuiProdMat(QString());
    TCompDadosNFDAO(conexao).PCarregar(d, chave);
    if (d.ProdMat.isEmpty())
        return std::nullopt;
    return d;
}

TChaveComplDadosNF FChaveComplementoEntrada(const EntradaProdutos &e)
{
    return {e.sessao().CodEmpresaAtual, e.texto(QStringLiteral("CodFornec")).trimmed(),
            e.texto(QStringLiteral("NumeroNf")).trimmed().toUpper(), QStringLiteral("P")};
}

void PGravaComplementoNF(db::Conexao &conexao, const EntradaProdutos &e)
{
    const bool gravando = e.modoCab == shell::ModoTela::Inclusao || e.modoCab == shell::ModoTela::Alteracao;
    PGravaComplementoNF(conexao, FChaveComplementoEntrada(e), e.complementoNF, gravando);
}

void PCarregaComplementoNF(db::Conexao &conexao, EntradaProdutos &e)
{
    e.complementoNF = PCarregaComplementoNF(conexao, FChaveComplementoEntrada(e));
}

} // namespace compras
