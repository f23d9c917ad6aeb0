#include "PlanoEntrega.h"

#include "FuncoesEntrega.h"
#include "products/Produto.h"

#include "deliveries/MensagensEntregas.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace entregas {

namespace {

Decimal deDezMilesimos(std::int64_t v)
{
    return Decimal::deEscalado(v, 4).normalizado();
}

LinhaPlano linha(const QString &codProd, const QString &descricao, const QString &tipo, std::int64_t qtd,
                 const QDate &data)
{
    return {codProd, descricao, tipo, deDezMilesimos(qtd), data, {}, {}, {}};
}

std::int64_t somaDoProduto(const std::vector<LinhaPlano> &plano, const QString &codProd)
{
    std::int64_t soma = 0;
    for (const auto &l : plano)
        if (l.CodProd == codProd)
            soma += FDezMilesimos(l.Quantidade);
    return soma;
}

db::Valor textoOuNulo(const QString &t)
{
    return t.isEmpty() ? db::Valor() : db::Valor(t);
}

} // namespace

std::vector<LinhaPlano> PDivideLote(const QString &codProd, const QString &descricao, const Decimal &limFim,
                                    const Decimal &limIni, const QDate &data, const Decimal &quantidade,
                                    const QString &tipoPadrao)
{
    const std::int64_t qtd = FDezMilesimos(quantidade);
    const std::int64_t fim = FDezMilesimos(limFim);
    if (qtd < FDezMilesimos(limIni))
        return {linha(codProd, descricao, QStringLiteral("R"), qtd, data)};
    const QString tipo = tipoPadrao.isEmpty() ? QStringLiteral("E") : tipoPadrao;
    if (fim <= 0)
        return {linha(codProd, descricao, tipo, qtd, data)};
    std::vector<LinhaPlano> linhas;
    for (std::int64_t resto = qtd; resto > 0;) {
        const std::int64_t parte = std::min(fim, resto);
        linhas.push_back(linha(codProd, descricao, tipo, parte, data));
        resto -= parte;
    }
    return linhas;
}

std::vector<LinhaPlano> FLinhasDoProduto(const TProdutoEntrega &produto, const ProdutoPlano &info,
                                         const QDate &data)
{
    if (info.controlaLote())
        return PDivideLote(produto.CodProd, info.Descricao, info.LimFim, info.LimIni, data,
                           produto.Quantidade, info.TipoPadrao);
    const std::int64_t qtd = FDezMilesimos(produto.Quantidade);
    if (!info.caminhao)
        return {linha(produto.CodProd, produto.Descricao, info.TipoPadrao, qtd, data)};
    std::vector<LinhaPlano> linhas;
    for (std::int64_t resto = qtd; resto > 0; resto -= 10000)
        linhas.push_back(linha(produto.CodProd, produto.Descricao, QStringLiteral("E"), 10000, data));
    return linhas;
}

std::vector<LinhaPlano> FMontaPlano(const TListaProdutosEntrega &produtos, const LeProdutoPlano &leProduto,
                                    const QDate &data)
{
    std::vector<LinhaPlano> plano;
    for (const auto &p : produtos) {
        auto linhas = FLinhasDoProduto(p, leProduto(p.CodProd), data);
        plano.insert(plano.end(), linhas.begin(), linhas.end());
    }
    return plano;
}

void PSincronizaPlano(std::vector<LinhaPlano> &plano, const TListaProdutosEntrega &produtos,
                      const LeProdutoPlano &leProduto, const QDate &data)
{
    std::erase_if(plano, [&](const LinhaPlano &l) {
        return std::none_of(produtos.begin(), produtos.end(),
                            [&](const TProdutoEntrega &p) { return p.CodProd == l.CodProd; });
    });
    for (const auto &p : produtos) {
        const ProdutoPlano info = leProduto(p.CodProd);
        const std::int64_t vendido = FDezMilesimos(p.Quantidade);
        std::int64_t diferenca = vendido - somaDoProduto(plano, p.CodProd);
        // Batch limits split again, truck products included.
        if (FDezMilesimos(info.LimIni + info.LimFim) > 0) {
            std::erase_if(plano, [&](const LinhaPlano &l) { return l.CodProd == p.CodProd; });
            auto linhas = PDivideLote(p.CodProd, info.Descricao, info.LimFim, info.LimIni, data, p.Quantidade,
                                      info.TipoPadrao);
            plano.insert(plano.end(), linhas.begin(), linhas.end());
        } else if (diferenca > 0) {
            if (!info.caminhao)
                plano.push_back(linha(p.CodProd, p.Descricao, info.TipoPadrao, diferenca, data));
            else
                for (; diferenca > 0; diferenca -= 10000)
                    plano.push_back(linha(p.CodProd, p.Descricao, QStringLiteral("E"), 10000, data));
        } else if (diferenca < 0) {
            std::int64_t excesso = -diferenca;
            for (auto it = plano.begin(); it != plano.end() && excesso > 0;) {
                if (it->CodProd != p.CodProd) {
                    ++it;
                    continue;
                }
                const std::int64_t q = FDezMilesimos(it->Quantidade);
                if (q == excesso) {
                    plano.erase(it);
                    break;
                }
                if (q > excesso) {
                    it->Quantidade = deDezMilesimos(q - excesso);
                    break;
                }
                excesso -= q;
                it = plano.erase(it);
            }
        }
    }
}

LeProdutoPlano FLeProdutoDoBanco(db::Conexao &conexao, const Decimal &freteTotal)
{
    const bool tipoDoProduto = FUtilizaTipoProduto(conexao);
    const QString unidadeCaminhao = PUnidadeCaminhao(conexao);
    return [&conexao, freteTotal, tipoDoProduto, unidadeCaminhao](const QString &codProd) {
        ProdutoPlano info;
        if (const auto p = produtos::FLeProduto(conexao, codProd)) {
            info.Descricao = p->descricao;
            info.UnidadeSaida = p->unidadeSaida.trimmed();
            info.LimIni = p->limIniLoteEntrega;
            info.LimFim = p->limFimLoteEntrega;
            if (tipoDoProduto)
                info.TipoPadrao = p->tipoEntrega.trimmed();
        }
        if (!tipoDoProduto && freteTotal > Decimal(0))
            info.TipoPadrao = QStringLiteral("E");
        if (info.TipoPadrao.isEmpty())
            info.TipoPadrao = QStringLiteral("R");
        info.caminhao = !unidadeCaminhao.isEmpty() && info.UnidadeSaida == unidadeCaminhao;
        return info;
    };
}

std::int64_t PGravaPlanoEntrega(db::Conexao &conexao, const CabecalhoPlano &c,
                                const std::vector<LinhaPlano> &plano, const std::vector<LogPlano> &log)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaPlanoEntrega"));
    const QString documento = c.Documento.trimmed().rightJustified(8, QLatin1Char('0'));
    const bool temCompra = std::any_of(
        plano.begin(), plano.end(), [](const LinhaPlano &l) { return l.TipoEntrega == QLatin1String("C"); });
    const auto passo = [](const char *texto, auto &&f) {
        try {
            f();
        } catch (const db::ErroBanco &e) {
            throw shell::ErroNegocio(QString::fromUtf8(texto) + QString::fromUtf8(e.what()));
        }
    };
    // The header is found under its lock or inserted; the key on branch, document and type makes a
    // second workstation saving the first plan wait for the first and then lock the header it wrote.
    std::int64_t id = 0;
    bool novo = false;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (id == 0) {
        try {
            const auto r = conexao.consultar(
                QStringLiteral("SELECT IDENTREGAC FROM ENTREGAC WHERE DOCUMENTO = :PDOCUMENTO AND TIPO = "
                               ":PTIPO AND CODEMPRESA = :PCODEMPRESA WITH LOCK"),
                {{QStringLiteral("PDOCUMENTO"), documento},
                 {QStringLiteral("PTIPO"), c.Tipo},
                 {QStringLiteral("PCODEMPRESA"), c.CodEmpresa}});
            if (!r.vazio()) {
                id = r.primeira().inteiro(u"IDENTREGAC");
                break;
            }
            const auto novoId = FProximoIdEntregaC(conexao);
            conexao.executar(
                QStringLiteral(
                    "INSERT INTO ENTREGAC (CODEMPRESA, IDENTREGAC, DOCUMENTO, TIPO, CODCLIENTE, CODROTA, "
                    "ENDERECO, BAIRRO, CODCIDADE, ESTADO, CEP, OBSCOMPRA, FRETETOTAL) VALUES (:PCODEMPRESA, "
                    ":PIDENTREGAC, :PDOCUMENTO, :PTIPO, :PCODCLIENTE, :PCODROTA, :PENDERECO, :PBAIRRO, "
                    ":PCODCIDADE, :PESTADO, :PCEP, :POBSCOMPRA, :PFRETETOTAL)"),
                {{QStringLiteral("PCODEMPRESA"), c.CodEmpresa},
                 {QStringLiteral("PIDENTREGAC"), novoId},
                 {QStringLiteral("PDOCUMENTO"), documento},
                 {QStringLiteral("PTIPO"), c.Tipo},
                 {QStringLiteral("PCODCLIENTE"), c.CodCliente},
                 {QStringLiteral("PCODROTA"), textoOuNulo(c.CodRota)},
                 {QStringLiteral("PENDERECO"), c.Endereco},
                 {QStringLiteral("PBAIRRO"), c.Bairro},
                 {QStringLiteral("PCODCIDADE"), c.CodCidade},
                 {QStringLiteral("PESTADO"), c.Estado},
                 {QStringLiteral("PCEP"), c.Cep},
                 {QStringLiteral("POBSCOMPRA"), textoOuNulo(c.ObsCompra)},
                 {QStringLiteral("PFRETETOTAL"), c.FreteTotal}});
            id = novoId;
            novo = true;
        } catch (const db::ErroChaveDuplicada &) {
            // Another workstation wrote the header first: lock it on the next round.
        } catch (const db::ErroDeadlock &) {
            // Inside a unit of work the whole unit runs again: this transaction may hold locks
            // another one waits for, and trying this statement again would cross it once more.
            if (conexao.emUnidade())
                throw;
            if (std::chrono::steady_clock::now() > limite)
                throw shell::ErroNegocio(
                    QStringLiteral("O plano de entrega deste documento está sendo gravado em outra estação.\r"
                                   "Tente novamente em alguns instantes."));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } catch (const db::ErroBanco &e) {
            throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro durante a Inclusão da EntregaC:\r") +
                                     QString::fromUtf8(e.what()));
        }
    }
    const db::Valor obs = temCompra ? textoOuNulo(c.ObsCompra) : db::Valor();
    if (!novo) {
        if (FItensEmEntrega(conexao, id, c.CodEmpresa))
            throw shell::ErroNegocio(entregas::kMsgItensJaEntregues);
        // The exchange items belong to the exchange order, not to this plan: they stay.
        passo("Ocorreu um erro durante a exclusão dos itens da entrega:\r", [&] {
            conexao.executar(
                QStringLiteral("DELETE FROM ENTREGAI WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = "
                               ":PCODEMPRESA AND (TIPOENTREGA IS NULL OR TIPOENTREGA <> 'D')"),
                {{QStringLiteral("PIDENTREGAC"), id}, {QStringLiteral("PCODEMPRESA"), c.CodEmpresa}});
        });
        passo("Ocorreu um erro durante a atualização do cliente:\r", [&] {
            conexao.executar(
                QStringLiteral(
                    "UPDATE ENTREGAC SET CODCLIENTE = :PCODCLIENTE, CODROTA = :PCODROTA, ENDERECO = "
                    ":PENDERECO, BAIRRO = :PBAIRRO, CODCIDADE = :PCODCIDADE, ESTADO = :PESTADO, FRETETOTAL "
                    "= :PFRETETOTAL, OBSCOMPRA = :POBSCOMPRA, CEP = :PCEP WHERE IDENTREGAC = :PIDENTREGAC "
                    "AND CODEMPRESA = :PCODEMPRESA AND DOCUMENTO = :PDOCUMENTO AND TIPO = :PTIPO"),
                {{QStringLiteral("PCODCLIENTE"), c.CodCliente},
                 {QStringLiteral("PCODROTA"), textoOuNulo(c.CodRota)},
                 {QStringLiteral("PENDERECO"), c.Endereco},
                 {QStringLiteral("PBAIRRO"), c.Bairro},
                 {QStringLiteral("PCODCIDADE"), c.CodCidade},
                 {QStringLiteral("PESTADO"), c.Estado},
                 {QStringLiteral("PFRETETOTAL"), c.FreteTotal},
                 {QStringLiteral("POBSCOMPRA"), obs},
                 {QStringLiteral("PCEP"), c.Cep},
                 {QStringLiteral("PIDENTREGAC"), id},
                 {QStringLiteral("PCODEMPRESA"), c.CodEmpresa},
                 {QStringLiteral("PDOCUMENTO"), documento},
                 {QStringLiteral("PTIPO"), c.Tipo}});
        });
    }
    passo("Ocorreu um erro durante a Inclusão dos logs do Define Entrega:\r", [&] {
        for (const auto &l : log)
            conexao.executar(
                QStringLiteral("INSERT INTO LOGCE (DATA, HORA, USUARIO, ROTINA, DOCUMENTO, PRODUTO, "
                               "HISTORICO) VALUES (:PDATA, :PHORA, :PUSUARIO, :PROTINA, :PDOCUMENTO, "
                               ":PPRODUTO, :PHISTORICO)"),
                {{QStringLiteral("PDATA"), l.Data},
                 {QStringLiteral("PHORA"), l.Hora},
                 {QStringLiteral("PUSUARIO"), l.Usuario},
                 {QStringLiteral("PROTINA"), l.Rotina},
                 {QStringLiteral("PDOCUMENTO"), l.Documento},
                 {QStringLiteral("PPRODUTO"), l.Produto},
                 {QStringLiteral("PHISTORICO"), l.Historico}});
    });
    passo("Ocorreu um erro durante a inclusão no EntregaI:\r", [&] {
        for (const auto &l : plano) {
            if (l.CodProd.isEmpty())
                continue;
            const QString tipo = l.TipoEntrega.isEmpty() ? QStringLiteral("R") : l.TipoEntrega;
            conexao.executar(
                QStringLiteral(
                    "INSERT INTO ENTREGAI (IDENTREGAC, IDENTREGAI, CODPROD, TIPOENTREGA, QUANTIDADE, "
                    "DATAPENTREGA, OBSERVACAO, FILIALRETIRADA, AUTORIZATIPOL, CODEMPRESA) VALUES "
                    "(:PIDENTREGAC, :PIDENTREGAI, :PCODPROD, :PTIPOENTREGA, :PQUANTIDADE, :PDATAPENTREGA, "
                    ":POBSERVACAO, :PFILIALRETIRADA, :PAUTORIZATIPOL, :PCODEMPRESA)"),
                {{QStringLiteral("PIDENTREGAC"), id},
                 {QStringLiteral("PIDENTREGAI"), FProximoIdEntregaI(conexao)},
                 {QStringLiteral("PCODPROD"), l.CodProd},
                 {QStringLiteral("PTIPOENTREGA"), tipo},
                 {QStringLiteral("PQUANTIDADE"), l.Quantidade},
                 {QStringLiteral("PDATAPENTREGA"),
                  l.DataPEntrega.isValid() ? db::Valor(l.DataPEntrega) : db::Valor()},
                 {QStringLiteral("POBSERVACAO"), textoOuNulo(l.Observacao)},
                 {QStringLiteral("PFILIALRETIRADA"), textoOuNulo(l.FilialRetirada)},
                 {QStringLiteral("PAUTORIZATIPOL"),
                  tipo == QLatin1String("L") ? db::Valor(QStringLiteral("*")) : db::Valor()},
                 {QStringLiteral("PCODEMPRESA"), c.CodEmpresa}});
        }
    });
    return id;
}

} // namespace entregas
