#include "pdv/impressao/DocumentosCreditoRotas.h"

#include "pdv/impressao/CarneLayout.h"
#include "pdv/impressao/Promissorias.h"

namespace pdv {

PortaDocumentoCredito FPortaDasRotas(IDialogosImpressao &dialogos)
{
    PortaDocumentoCredito porta;
    porta.destino = [&dialogos](const QString &relatorio, const QString &titulo) {
        return dialogos.destino(relatorio, titulo);
    };
    porta.estado = &dialogos.estado();
    porta.mensagem = [&dialogos](shell::TipoMensagem tipo, const QString &, const QString &texto) {
        dialogos.mensagem(tipo, texto);
    };
    return porta;
}

void PInstalaDocumentosCredito(ImpressoesPedido &impressoes, FontesDocumentosCredito fontes)
{
    impressoes.promissorias = [fontes](const PedidoImpressao &pedido, const QString &codCliente) {
        const std::unique_ptr<IDialogosImpressao> dialogos = fontes.dialogos();
        TDmPromissoria(fontes.conexao(), fontes.sessao(), FPortaDasRotas(*dialogos))
            .PImprimePromissorias(pedido.codEmpresa, codCliente, pedido.codPedido, pedido.tipoPedido);
    };
    impressoes.carneLayout = [fontes](const PedidoImpressao &pedido, const QString &codCliente, int copias) {
        const std::unique_ptr<IDialogosImpressao> dialogos = fontes.dialogos();
        // The booklet reads the receivables of the order's branch.
        shell::Sessao s = fontes.sessao();
        s.CodEmpresaAtual = pedido.codEmpresa;
        TDmImpTabCarne(fontes.conexao(), s, FPortaDasRotas(*dialogos))
            .PImprimeCarne(copias, pedido.tipoPedido, codCliente, pedido.codPedido);
    };
}

// A dialogs object that hands every call to one that outlives it.
class DialogosEmprestados : public IDialogosImpressao
{
public:
    explicit DialogosEmprestados(IDialogosImpressao &d) : d(d) {}
    QString destino(const QString &relatorio, const QString &titulo) override
    {
        return d.destino(relatorio, titulo);
    }
    impressao::EstadoImpressao &estado() override { return d.estado(); }
    std::optional<QString> pergunta(const QString &titulo, const QString &texto,
                                    const QString &padrao) override
    {
        return d.pergunta(titulo, texto, padrao);
    }
    std::optional<QString> copias() override { return d.copias(); }
    std::optional<QString> senha(const QString &titulo, const QString &texto) override
    {
        return d.senha(titulo, texto);
    }
    std::optional<EscolhaImpressao> escolhe(const QDate &validade, const QDate &dataPedido) override
    {
        return d.escolhe(validade, dataPedido);
    }
    bool liberaSupervisor() override { return d.liberaSupervisor(); }
    void mensagem(shell::TipoMensagem tipo, const QString &texto) override { d.mensagem(tipo, texto); }

private:
    IDialogosImpressao &d;
};

void PInstalaDocumentosCredito(ImpressoesPedido &impressoes, db::Conexao &conexao,
                               const shell::Sessao &sessao, IDialogosImpressao &dialogos)
{
    PInstalaDocumentosCredito(impressoes,
                              {[&conexao]() -> db::Conexao & { return conexao; }, [sessao] { return sessao; },
                               [&dialogos] { return std::make_unique<DialogosEmprestados>(dialogos); }});
}

} // namespace pdv
